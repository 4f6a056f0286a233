#include "SoundPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{ }

SoundPlayer::~SoundPlayer() = default;

// Without an audio output QSoundEffect reports neither an error nor an end, it just
// stays "playing"; so the output is checked first and the bell rung instead.
void SoundPlayer::Play(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    if (QMediaDevices::audioOutputs().isEmpty() || !QFileInfo(fileName).isFile()) {
        PlayDefault();
        return;
    }
    // Playing is asynchronous, so the effect lives on; a new file replaces the old one.
    if (Effect == nullptr) {
        Effect = new QSoundEffect(this);
        connect(Effect, &QSoundEffect::statusChanged, this, &SoundPlayer::OnStatusChanged);
    }
    Effect->stop();
    const QUrl source = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    if (Effect->source() == source && Effect->status() == QSoundEffect::Ready) {
        Effect->play();
        return;
    }
    Effect->setSource(source);
    Effect->play();
}

void SoundPlayer::PlayDefault()
{
    QApplication::beep();
    emit DefaultSoundPlayed();
}

// Files that are no PCM WAV fail only after loading began.
void SoundPlayer::OnStatusChanged()
{
    if (Effect->status() == QSoundEffect::Error)
        PlayDefault();
}
