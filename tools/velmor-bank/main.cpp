// velmor-bank: the question-bank checker for the people who maintain the banks.
#include <iostream>
#include <string>
#include <vector>

#include "bank_check.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = velmor::bank_tool::run(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
