#include "SoundPlayer.h"

#include "ProgramModule.h"
#include "SoundOutput.h"
#include "Userfunc.h"

#include <QApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{ }

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    // A file that is not there needs no audio libraries to be refused.
    if (!QFileInfo(fileName).isFile()) {
        PlayDefault();
        return;
    }
    SoundOutput *output = Output();
    if (output == nullptr || !output->HasAudioOutput()) {
        PlayDefault();
        return;
    }
    output->Play(QFileInfo(fileName).absoluteFilePath());
}

// The module is loaded at the first sound; when it is missing the user is told once, and
// every sound after that is the default one.
SoundOutput *SoundPlayer::Output()
{
    if (m_output == nullptr && !m_moduleMissing) {
        const auto create = reinterpret_cast<NewSoundOutputFunction>(
            ProgramModuleEntry(kSoundModule, kNewSoundOutputEntry));
        if (create != nullptr) {
            m_output.reset(create([this] { PlayDefault(); }));
        } else {
            m_moduleMissing = true;
            ShowWarningMessage(ProgramModuleMissingText(u"サウンドの再生"_s, kSoundModule));
        }
    }
    return m_output.get();
}

void SoundPlayer::PlayDefault()
{
    QApplication::beep();
    emit DefaultSoundPlayed();
}
