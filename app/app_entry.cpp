// Exports the application's default entry point, which the engine calls when it starts.
#include "main.h"
#include "velmor/app_environment.h"

extern "C" __attribute__((visibility("default"))) int velmor_app_main(
    velmor::AppEnvironment* environment, int argc, const char** argv) {
    return velmor::appMain(*environment, argc, argv);
}
