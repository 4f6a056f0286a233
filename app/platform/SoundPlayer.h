// Plays a WAV file without waiting for it; when it cannot be played (no audio output, no
// such file, not a PCM WAV, no sound module) the system's default sound plays instead.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class SoundOutput;

class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void Play(const QString &fileName);

signals:
    // The default sound played in place of the file.
    void DefaultSoundPlayed();

private:
    void PlayDefault();
    SoundOutput *Output();

    std::unique_ptr<SoundOutput> m_output;
    bool m_moduleMissing = false;
};
