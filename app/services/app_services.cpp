#include "services/app_services.h"

namespace velmor {

AppServices& appServices() {
    static AppServices services;
    return services;
}

}  // namespace velmor
