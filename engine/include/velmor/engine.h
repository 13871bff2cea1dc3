#pragma once
/*
 * The UI engine's embedding interface for native hosts: plain C, so that a host built with
 * another compiler can link it. One function per operation a host performs:
 *
 *   create the engine for a project        VelmorEngineCreate
 *   create a view controller               VelmorViewControllerCreate
 *   the controller's view / native window  VelmorViewControllerGetView, VelmorViewGetNativeWindow
 *   offer a top-level window message       VelmorViewControllerHandleTopLevelWindowProc (Windows)
 *   reload system fonts                    VelmorEngineReloadSystemFonts
 *   next-frame callback                    VelmorEngineSetNextFrameCallback
 *   force a redraw                         VelmorViewControllerForceRedraw
 *   plugin registrar by name               VelmorEngineGetPluginRegistrar
 *   DPI of a monitor                       VelmorDesktopGetDpiForMonitor (Windows)
 *   resynchronise output streams           VelmorDesktopResyncOutputStreams
 *   destroy                                VelmorViewControllerDestroy, VelmorEngineDestroy
 *
 * Ownership: a view controller created from an engine takes the engine over; destroying the
 * controller shuts the engine (and the application running in it) down and frees both. When the
 * controller cannot be created the engine stays the caller's, to destroy with VelmorEngineDestroy.
 */

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>
#endif

#if defined(_WIN32)
#if defined(VELMOR_ENGINE_IMPLEMENTATION)
#define VELMOR_ENGINE_EXPORT __declspec(dllexport)
#else
#define VELMOR_ENGINE_EXPORT __declspec(dllimport)
#endif
#else
#define VELMOR_ENGINE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Paths are UTF-16 on Windows (as the host receives them), UTF-8 elsewhere. */
#ifdef _WIN32
typedef wchar_t VelmorPathChar;
#else
typedef char VelmorPathChar;
#endif

typedef struct VelmorEngineState* VelmorEngineRef;
typedef struct VelmorViewControllerState* VelmorViewControllerRef;
typedef struct VelmorViewState* VelmorViewRef;
typedef struct VelmorRegistrarState* VelmorRegistrarRef;

typedef struct {
    /* Folder with the application's assets ("data/<assets folder>"). */
    const VelmorPathChar* assets_path;
    /* ICU data file ("data/icudtl.dat"); optional for the Qt engine. */
    const VelmorPathChar* icu_data_path;
    /* The application library ("data/app.so"). */
    const VelmorPathChar* app_library_path;
    /* Name of the application's entry point; NULL or "" for the default entry. */
    const char* entry_point;
    /* Entry arguments handed to the application, UTF-8. */
    int entry_argument_count;
    const char** entry_arguments;
} VelmorEngineProperties;

/* The application's default entry point, exported by the application library. */
#define VELMOR_DEFAULT_ENTRY_POINT "velmor_app_main"

typedef void (*VelmorVoidCallback)(void* user_data);

VELMOR_ENGINE_EXPORT VelmorEngineRef VelmorEngineCreate(const VelmorEngineProperties* properties);
/* Only for an engine that no controller has taken over. */
VELMOR_ENGINE_EXPORT bool VelmorEngineDestroy(VelmorEngineRef engine);

/* Creates the view (width x height physical pixels), takes the engine over and starts it:
 * the application library is loaded and its entry runs. NULL when any of that fails; the engine
 * then remains the caller's. */
VELMOR_ENGINE_EXPORT VelmorViewControllerRef VelmorViewControllerCreate(int width, int height,
                                                                        VelmorEngineRef engine);
VELMOR_ENGINE_EXPORT void VelmorViewControllerDestroy(VelmorViewControllerRef controller);
VELMOR_ENGINE_EXPORT VelmorEngineRef
VelmorViewControllerGetEngine(VelmorViewControllerRef controller);
VELMOR_ENGINE_EXPORT VelmorViewRef VelmorViewControllerGetView(VelmorViewControllerRef controller);
VELMOR_ENGINE_EXPORT void VelmorViewControllerForceRedraw(VelmorViewControllerRef controller);

/* The view's native window: an HWND on Windows; on other systems the toolkit widget
 * (a QWidget*) that the host places in its top-level window. */
VELMOR_ENGINE_EXPORT void* VelmorViewGetNativeWindow(VelmorViewRef view);

VELMOR_ENGINE_EXPORT void VelmorEngineReloadSystemFonts(VelmorEngineRef engine);

/* Runs callback(user_data) once, after the next frame has been drawn; then drops it. */
VELMOR_ENGINE_EXPORT void VelmorEngineSetNextFrameCallback(VelmorEngineRef engine,
                                                           VelmorVoidCallback callback,
                                                           void* user_data);

/* A registrar for the component registered under `name`; owned by the engine. */
VELMOR_ENGINE_EXPORT VelmorRegistrarRef VelmorEngineGetPluginRegistrar(VelmorEngineRef engine,
                                                                       const char* name);

/* Component side of a registrar: publish the object that implements the component's interface
 * (ownership passes to the engine, which frees it with `destroy` at shutdown), and find the
 * host's top-level window (HWND on Windows, QWidget* elsewhere). */
VELMOR_ENGINE_EXPORT void VelmorRegistrarPublish(VelmorRegistrarRef registrar, void* object,
                                                 VelmorVoidCallback destroy);
VELMOR_ENGINE_EXPORT void* VelmorRegistrarGetTopLevelWindow(VelmorRegistrarRef registrar);

/* Keeps the output of the engine and the application in step with redirected std streams. */
VELMOR_ENGINE_EXPORT void VelmorDesktopResyncOutputStreams(void);

#ifdef _WIN32
/* Offers a message of the host's top-level window to the engine first. Returns true when the
 * engine handled it; *result then holds what the window procedure must return. */
VELMOR_ENGINE_EXPORT bool VelmorViewControllerHandleTopLevelWindowProc(
    VelmorViewControllerRef controller, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
    LRESULT* result);
VELMOR_ENGINE_EXPORT UINT VelmorDesktopGetDpiForMonitor(HMONITOR monitor);
#endif

#ifdef __cplusplus
}
#endif
