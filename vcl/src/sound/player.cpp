/*
 * Plays a named wave file through a sound module loaded at run time. Open finds and checks the
 * file, loads the module and keeps the sound it returns; Play does nothing unless that succeeded.
 * A failure can also arrive later through a callback, which marks the shared SoundImpl as failed,
 * so that IsOpen turns false until the next successful Open.
 */
#include "core/convert.h"
#include "core/hooks.h"
#include "sound/layer.h"
#include "sound/wave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vcl {

namespace detail {
struct SoundImpl
{
    // Null before the first successful Open and after Close.
    std::unique_ptr<Sound> sound;
    // The callback sets this instead of freeing the sound, since the sound itself is running the
    // callback.
    bool failed = false;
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
    // For /opt/x/bin/game and ding.wav this is /opt/x/share/game/ding.wav. The fallback below is
    // returned unchecked, so the caller must test that it exists.
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir(exeDir).filePath(name);
}

detail::OpenSoundFunction Resolve(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    // resolve loads the module itself and gives null when the loading or the symbol lookup fails,
    // which sends SoundLayer on to its next folder.
    QLibrary library(path);
    // The library stays loaded: QLibrary unloads only when asked.
    return reinterpret_cast<detail::OpenSoundFunction>(library.resolve(detail::kOpenSoundSymbol));
}

// The sound layer, opened once at the first sound: from the private library folder when
// installed (also in an unpacked package), else from beside the executable.
detail::OpenSoundFunction SoundLayer()
{
    if (const String &overridden = detail::TestHooks().soundLayer; !overridden.empty())
        return Resolve(detail::ToQ(overridden));
    // A null result is kept too: after a failed search the folders are not tried again until the
    // program restarts. The test override above bypasses this and is read at every call.
    static const detail::OpenSoundFunction open = [] {
        const QDir exeDir(QCoreApplication::applicationDirPath());
        const QString name = QString::fromLatin1(detail::kSoundModuleName);
        for (const QString &dir :
             {exeDir.filePath(QStringLiteral(VCL_SOUND_RELDIR)), exeDir.path()})
            if (auto f = Resolve(QDir(dir).filePath(name)))
                return f;
        return detail::OpenSoundFunction(nullptr);
    }();
    return open;
}

// Why a file cannot be played, or an empty text when it can.
QString Problem(const QString &name, detail::Wave &wave)
{
    // Only a bare file name passes, so the path cannot leave the data folder; the leading dot also
    // rules out "..".
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return QStringLiteral("недопустимое имя файла");
    const QString path = FindDataFile(name);
    if (!QFileInfo::exists(path))
        return QStringLiteral("файл не найден");
    return detail::ReadWave(path, wave);
}

void ShowProblem(const String &fileName, const QString &problem)
{
    MessageDlg(detail::FromQ(QStringLiteral("Не удалось открыть звук «%1»: %2.")
                                 .arg(detail::ToQ(fileName), problem)),
               mtError, {mbOK}, 0);
}

} // namespace

TMediaPlayer::TMediaPlayer(TComponent *owner)
    : TControl(owner)
    , m_sound(std::make_unique<detail::SoundImpl>())
{}

TMediaPlayer::~TMediaPlayer() = default;

bool TMediaPlayer::Open()
{
    // Closing first means that a failed Open leaves the player closed rather than holding the
    // previous sound.
    Close();
    detail::Wave wave;
    QString problem = Problem(detail::ToQ(m_fileName), wave);
    // The module is loaded only once the file has passed its checks.
    const detail::OpenSoundFunction open = problem.isEmpty() ? SoundLayer() : nullptr;
    if (problem.isEmpty() && open == nullptr)
        problem = QStringLiteral("звук недоступен");
    if (!problem.isEmpty()) {
        ShowProblem(m_fileName, problem);
        return false;
    }
    m_sound->failed = false;
    detail::SoundImpl *impl = m_sound.get();
    // A copy, so that a late failure names the file that was opened even if m_fileName has changed
    // since.
    const String fileName = m_fileName;
    m_sound->sound.reset(open(wave, [impl, fileName](const QString &why) {
        impl->failed = true;
        ShowProblem(fileName, why);
    }));
    return true;
}

void TMediaPlayer::Play()
{
    if (!IsOpen())
        return;
    m_sound->sound->Play();
    if (auto &hook = detail::TestHooks().soundPlayed)
        hook(m_fileName);
}

void TMediaPlayer::Close()
{
    m_sound->sound.reset();
    m_sound->failed = false;
}

bool TMediaPlayer::IsOpen() const
{
    return m_sound->sound != nullptr && !m_sound->failed;
}

} // namespace vcl
