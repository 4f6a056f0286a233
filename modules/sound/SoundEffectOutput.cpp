// The sound module: plays WAV files with Qt Multimedia's QSoundEffect.
#include "SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class SoundEffectOutput final : public SoundOutput
{
public:
    explicit SoundEffectOutput(std::function<void()> failed)
        : m_failed(std::move(failed))
    { }

    bool HasAudioOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void Play(const QString &absolutePath) override
    {
        // Playing is asynchronous, so the effect lives on; a new file replaces the old one.
        if (m_effect == nullptr) {
            m_effect = std::make_unique<QSoundEffect>();
            // Files that are no PCM WAV fail only after loading began.
            QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(), [this] {
                if (m_effect->status() == QSoundEffect::Error)
                    m_failed();
            });
        }
        m_effect->stop();
        const QUrl source = QUrl::fromLocalFile(absolutePath);
        if (m_effect->source() == source && m_effect->status() == QSoundEffect::Ready) {
            m_effect->play();
            return;
        }
        m_effect->setSource(source);
        m_effect->play();
    }

private:
    std::function<void()> m_failed;
    std::unique_ptr<QSoundEffect> m_effect;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *LorvaneNewSoundOutput(std::function<void()> failed)
{
    return new SoundEffectOutput(std::move(failed));
}
static_assert(std::is_same_v<decltype(&LorvaneNewSoundOutput), NewSoundOutputFunction>);
