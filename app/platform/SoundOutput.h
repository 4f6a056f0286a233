// What the sound module plays with. Qt Multimedia and the audio libraries below it live in
// that module only, so they load at the first sound and not at every start.
#pragma once

#include <QString>

#include <functional>

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // False when the system has no audio output: a sound started then would neither end
    // nor fail.
    virtual bool HasAudioOutput() const = 0;
    // Starts the file and returns at once; a new file replaces the one playing.
    virtual void Play(const QString &absolutePath) = 0;
};

inline const QString kSoundModule = QStringLiteral("lorvane-sound");
// The module's entry point: a new output that calls failed when a file it started turns
// out not to be playable (no PCM WAV).
using NewSoundOutputFunction = SoundOutput *(*)(std::function<void()> failed);
inline constexpr char kNewSoundOutputEntry[] = "LorvaneNewSoundOutput";
