// The font configuration read on a thread of its own while Qt starts. fontconfig parses
// its dozens of configuration files once per process (7-10 ms here), which Qt would do on
// the main thread when the window measures its first text.
#pragma once

#include <thread>

class FontConfigLoad
{
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad &) = delete;
    FontConfigLoad &operator=(const FontConfigLoad &) = delete;

    // Returns once the configuration is read. Called before the first text: Qt asking
    // while the thread still reads would read it a second time.
    void Wait();

private:
    std::thread Reader;
};
