// The laid-out Windows program folder, started as a user starts it: velmor_windows.exe with the
// Qt engine and the application. One instance at a time, exit codes, a damaged application file,
// a folder that holds exactly the DLLs and plugins the program loads, and the licence texts of
// every third-party part it ships.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "test_support.h"

namespace velmor {
namespace {

using testing::hostWindows;
using testing::Process;

namespace fs = std::filesystem;

// The program folder and a copy of it whose data\app.so is not a DLL (laid out by the build).
std::wstring programFolder() {
    return testing::binaryFolder() + L"\\..\\dist";
}
std::wstring damagedFolder() {
    return testing::binaryFolder() + L"\\..\\damaged-dist";
}
std::wstring programCommand(const std::wstring& folder) {
    return L"\"" + folder + L"\\velmor_windows.exe\"";
}

// The Qt program takes longer to start under Wine than the stand-in does.
HWND waitForShownWindow() {
    return testing::waitForShownHostWindow(30000);
}

// Whether the application has put `window` at its standard size of 1500 x 1000 (scaled to the
// display) within 30 s. It applies its window options after the host has shown the first frame,
// and they restore a minimized window: a minimize before then is undone.
bool reachesStandardSize(HWND window) {
    const double scale = testing::displayDpi() / 96.0;
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (GetTickCount64() < deadline) {
        RECT rect{};
        if (GetWindowRect(window, &rect) && rect.right - rect.left == std::lround(1500 * scale) &&
            rect.bottom - rect.top == std::lround(1000 * scale)) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

DWORD closeAndWait(Process& process, HWND window) {
    return testing::closeAndWait(process, window, 30000);
}

std::wstring lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

TEST(ProgramFolder, SecondStartBringsTheFirstWindowForwardAndEndsWith1) {
    Process first(programCommand(programFolder()));
    const HWND window = waitForShownWindow();
    ASSERT_NE(window, nullptr) << "the program never showed its window";
    // Minimized by the user once the program has started.
    ASSERT_TRUE(reachesStandardSize(window)) << "the window never took its standard size";
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));

    Process second(programCommand(programFolder()));
    DWORD exitCode = 12345;
    ASSERT_TRUE(second.waitForExit(30000, &exitCode));
    EXPECT_EQ(exitCode, 1u);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetForegroundWindow(), window);
    EXPECT_EQ(hostWindows().size(), 1u);

    EXPECT_EQ(closeAndWait(first, window), 0u);
    EXPECT_TRUE(hostWindows().empty());
}

TEST(ProgramFolder, ADamagedApplicationFileEndsWith1WithoutACrash) {
    ASSERT_TRUE(fs::exists(damagedFolder() + L"\\data\\app.so"));
    Process program(programCommand(damagedFolder()));
    DWORD exitCode = 12345;
    ASSERT_TRUE(program.waitForExit(30000, &exitCode)) << "the program did not end";
    // 1, not an exception code such as 0xC0000005 or 0xC0000374 (heap corruption).
    EXPECT_EQ(exitCode, 1u);
    EXPECT_TRUE(hostWindows().empty());
}

TEST(ProgramFolder, HoldsExactlyTheLibrariesTheProgramLoads) {
    Process program(programCommand(programFolder()));
    const HWND window = waitForShownWindow();
    ASSERT_NE(window, nullptr);
    // The examination's screens load nothing more; the menu page has loaded the style, the
    // platform plugin and the application by now.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    ASSERT_NE(process, nullptr);
    HMODULE modules[512];
    DWORD bytes = 0;
    ASSERT_TRUE(EnumProcessModules(process, modules, sizeof(modules), &bytes));

    const std::wstring folder = lower(fs::weakly_canonical(programFolder()).wstring()) + L"\\";
    std::set<std::wstring> loaded;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
        wchar_t name[MAX_PATH];
        if (GetModuleFileNameExW(process, modules[i], name, MAX_PATH) == 0) {
            continue;
        }
        const std::wstring path = lower(fs::weakly_canonical(name).wstring());
        if (path.rfind(folder, 0) == 0) {
            loaded.insert(path.substr(folder.size()));
        }
    }
    CloseHandle(process);

    std::set<std::wstring> shipped;
    for (const auto& entry : fs::recursive_directory_iterator(programFolder())) {
        const std::wstring relative = lower(fs::relative(entry.path(), programFolder()).wstring());
        if (entry.is_regular_file() &&
            (entry.path().extension() == L".dll" || relative == L"data\\app.so" ||
             relative == L"velmor_windows.exe")) {
            shipped.insert(relative);
        }
    }
    EXPECT_EQ(loaded, shipped);
    EXPECT_EQ(closeAndWait(program, window), 0u);
}

// What ships compiled into the program (simdjson, SQLite) has no file of its own in the folder,
// so only its licence text says it is there.
TEST(ProgramFolder, HoldsTheLicenceTextOfEachThirdPartyPart) {
    struct Text {
        const wchar_t* file;
        const char* says;
    };
    const Text texts[] = {
        {L"licenses\\README.txt", "third-party parts"},
        {L"licenses\\fonts\\BebasNeue-OFL-1.1.txt", "SIL Open Font License"},
        {L"licenses\\fonts\\MaterialIcons-Apache-2.0.txt", "Apache License"},
        {L"licenses\\qt\\LGPL-3.0-only.txt", "GNU LESSER GENERAL PUBLIC LICENSE"},
        {L"licenses\\qt\\NOTICE.txt", "Debian source package qt6-base"},
        {L"licenses\\simdjson\\LICENSE.txt", "Apache License"},
        {L"licenses\\sqlite\\NOTICE.txt", "is in the public domain"},
        {L"licenses\\sqlite\\NOTICE.txt", "The author disclaims copyright"},
        {L"licenses\\sqlite\\NOTICE.txt", "Debian source package sqlite3"},
        {L"licenses\\runtime\\gcc-runtime-copyright.txt", "GCC RUNTIME LIBRARY EXCEPTION"},
        {L"licenses\\runtime\\mingw-w64-copyright.txt", "mingw-w64"},
    };
    for (const Text& text : texts) {
        const fs::path path = fs::path(programFolder()) / text.file;
        std::ifstream file(path, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
        EXPECT_NE(content.find(text.says), std::string::npos)
            << path.string() << " is missing or does not say \"" << text.says << "\"";
    }
}

}  // namespace
}  // namespace velmor
