// lvcal --ics FROM TO [parts]: the almanac as an iCalendar file on standard output.
#pragma once

#include "LvcalMode.h"

extern const LvcalMode kIcsMode;
