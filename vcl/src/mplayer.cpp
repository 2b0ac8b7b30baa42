/*
 * Plays WAV files, named without a folder, from the program's data directory through QSoundEffect.
 * Open finds the file, checks its headers and either shows the reason for refusing it or creates
 * the effect. That effect's existence is the open state: Play does nothing without it, and Close
 * destroys it.
 */
#include "private.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace vcl {

namespace detail {
struct SoundImpl
{
    std::unique_ptr<QSoundEffect> effect;
};
} // namespace detail

namespace {

// Where the program's data lies: <prefix>/share/<program> when installed, else the
// executable's own folder (the build tree). Never the current directory.
QString FindDataFile(const QString &name)
{
    const String &overridden = detail::TestHooks().dataDir;
    if (!overridden.empty())
        return QDir(detail::ToQ(overridden)).filePath(name);
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString installed =
        QDir(exeDir).filePath(QStringLiteral("../share/") + program + u'/' + name);
    // For /usr/bin/app this finds /usr/share/app/name. When nothing is there, the path beside the
    // executable is returned unchecked, and Problem reports a missing file.
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir(exeDir).filePath(name);
}

// A RIFF WAVE whose PCM format chunk comes before some sound data. The sound layer
// tells of a broken file only later and without a word, so the file is checked here.
bool IsWave(QFile &file)
{
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    bool format = false;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        // Chunks are padded to an even length: a 5-byte chunk whose data starts at 20 is followed
        // by one at 26. The sum is 64-bit, so a huge size cannot wrap round to an earlier
        // position.
        const qint64 next = file.pos() + qint64(size) + (size & 1);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(16);
            if (size < 16 || fmt.size() < 16)
                return false;
            const quint16 tag = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            format = (tag == 1 || tag == 3 || tag == 0xFFFE) && channels > 0 && bits > 0;
            if (!format)
                return false;
        } else if (chunk.startsWith("data")) {
            // Data met before a format chunk fails, since format is still false. One byte present
            // is enough, so a file cut short within its sound passes.
            return format && size > 0 && file.size() > file.pos();
        }
        // A position past the end is caught by the next header read, which comes up short.
        if (!file.seek(next))
            return false;
    }
}

// Why a file cannot be played, or an empty text when it can.
QString Problem(const QString &name, QString &path)
{
    // Only a bare name passes, so "../a.wav" cannot lead out of the data directory; path is left
    // unset on this return.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return QStringLiteral("недопустимое имя файла");
    path = FindDataFile(name);
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("файл не найден");
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("файл не читается");
    if (!IsWave(file))
        return QStringLiteral("это не звуковой файл WAV");
    return {};
}

} // namespace

TMediaPlayer::TMediaPlayer(TComponent *owner)
    : TControl(owner)
    , m_sound(std::make_unique<detail::SoundImpl>())
{}

// The unique_ptr can delete SoundImpl only where that type is complete, as it is here.
TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::Open()
{
    // Closing first means a failed Open leaves the player closed, not holding the previous sound.
    Close();
    QString path;
    const QString problem = Problem(detail::ToQ(m_fileName), path);
    if (!problem.isEmpty()) {
        MessageDlg(detail::FromQ(QStringLiteral("Не удалось открыть звук «%1»: %2.")
                                     .arg(detail::ToQ(m_fileName), problem)),
                   mtError, {mbOK}, 0);
        return false;
    }
    m_sound->effect = std::make_unique<QSoundEffect>();
    m_sound->effect->setSource(QUrl::fromLocalFile(path));
    return true;
}

void TMediaPlayer::Play()
{
    if (!m_sound->effect)
        return;
    // Stopping first makes a sound still playing start again from its beginning.
    m_sound->effect->stop();
    m_sound->effect->play();
    if (auto &hook = detail::TestHooks().soundPlayed)
        hook(m_fileName);
}

void TMediaPlayer::Close()
{
    if (m_sound->effect) {
        m_sound->effect->stop();
        m_sound->effect.reset();
    }
}

bool TMediaPlayer::IsOpen() const
{
    return m_sound->effect != nullptr;
}

} // namespace vcl
