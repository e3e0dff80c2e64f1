#include "presentation/MyColor.h"

// Every colour is a compile-time constant; the table itself lives in the header.
static_assert(MyColor::Green.g > 0.5f && MyColor::Green.g < 0.51f, "Green is the CSS green (0, 128, 0)");
