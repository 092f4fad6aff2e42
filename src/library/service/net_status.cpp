#include "library/service/net_status.h"

namespace a320 {

NetStatus::NetStatus(Platform& platform)
    : monitor_(platform.http, platform.settings.endpoint, [this](bool available) {
          // A copy, because the holder may give up the slot while it is being called.
          if (const auto holder = checkNetConn)
              holder(available);
      }) {}

} // namespace a320
