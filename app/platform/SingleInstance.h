// One running copy per user: a lock file decides which copy is first, a local socket
// carries a later copy's request to come forward. Both live side by side in the user's
// runtime folder, so a copy can only ever meet (or clean up after) the copies that share
// its lock.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QWidget;

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        First, // this copy holds the lock and listens
        Second, // another copy runs and was asked to come forward
        SecondUnheard, // another copy holds the lock but did not take the request
    };

    explicit SingleInstance(const QString &key = QStringLiteral("Lorvane_is_running"),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Decides once; later calls return the first answer.
    Outcome Start();
    bool IsFirst() const { return Result == Outcome::First; }

    // The socket's full path: the key with the user id, in the user's runtime folder (the
    // temporary folder when there is none), beside the lock file.
    static QString SocketPath(const QString &key);
    // Restores a minimised window, raises and activates it.
    static void BringToFront(QWidget *window);

signals:
    // In the first copy, when another copy has started.
    void ActivateRequested();

private:
    void Listen();

    QString Key;
    std::unique_ptr<QLockFile> Lock;
    // Declared after the lock, so the socket is gone before the lock is given up: a copy
    // that takes the lock next never loses its new socket to this one's clean-up.
    std::unique_ptr<QObject> Listener;
    Outcome Result = Outcome::SecondUnheard;
    bool Started = false;
};
