// Exports the application's default entry point, which the engine calls when it starts.
#include "main.h"
#include "velmor/app_environment.h"

#ifdef _WIN32
#define VELMOR_APP_EXPORT __declspec(dllexport)
#else
#define VELMOR_APP_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VELMOR_APP_EXPORT int velmor_app_main(velmor::AppEnvironment* environment, int argc,
                                                 const char** argv) {
    return velmor::appMain(*environment, argc, argv);
}
