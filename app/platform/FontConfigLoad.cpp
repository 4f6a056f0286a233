#include "FontConfigLoad.h"

#ifdef LV_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigLoad::FontConfigLoad()
{
#ifdef LV_HAVE_FONTCONFIG
    // The configuration FcInit reads is the process's current one, which Qt's own FcInit
    // then finds; fontconfig publishes it atomically.
    Reader = std::thread([] { FcInit(); });
#endif
}

FontConfigLoad::~FontConfigLoad()
{
    Wait();
}

void FontConfigLoad::Wait()
{
    if (Reader.joinable())
        Reader.join();
}
