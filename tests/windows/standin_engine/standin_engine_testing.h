#pragma once
// What the stand-in engine offers tests beyond the engine's C API.
//
// Behaviour is chosen through the environment, read when the engine is created:
//   VELMOR_ENGINE_LOG                  file to which every call is appended, one line each
//   VELMOR_STANDIN_FAIL                "engine": creating the engine fails;
//                                      "view": creating the view controller fails
//   VELMOR_STANDIN_HANDLE_MESSAGE      a message number the engine handles itself (result 4242)
//   VELMOR_STANDIN_CLOSE_AFTER_FRAME   "1": closes the top-level window after the first frame

#include "velmor/engine.h"

#ifdef __cplusplus
extern "C" {
#endif

// What the engine's window procedure hook returns for the message it handles.
#define VELMOR_STANDIN_HANDLED_RESULT 4242

// The object a component published under `name` in the engine that runs now, or NULL.
VELMOR_ENGINE_EXPORT void* VelmorStandInPublishedObject(const char* name);

// Frames the running engine has drawn.
VELMOR_ENGINE_EXPORT int VelmorStandInFramesDrawn(void);

#ifdef __cplusplus
}
#endif
