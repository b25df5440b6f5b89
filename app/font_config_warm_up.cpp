// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_config_warm_up.h"

#ifdef LEXIVOR_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace lexivor {

FontConfigWarmUp::FontConfigWarmUp() {
#ifdef LEXIVOR_HAS_FONTCONFIG
  // FcInit is safe beside other threads' fontconfig calls; Qt's own FcInit then returns at once.
  thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace lexivor
