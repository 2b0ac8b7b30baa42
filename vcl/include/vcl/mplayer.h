#pragma once

// Plays a wave file of the program's data.

#include <vcl/controls.h>

namespace vcl {

namespace detail {
struct SoundImpl;
}

// The sound file is looked up by its bare name in the program's installed data
// directory (<prefix>/share/<program>), or beside the executable when it runs from
// the build tree; never in the current directory. The player has no face of its own.
class TMediaPlayer : public TControl
{
public:
    explicit TMediaPlayer(TComponent *owner);
    ~TMediaPlayer() override;
    bool IsGraphic() const override { return false; }

    const String &FileName() const { return m_fileName; }
    void SetFileName(const String &fileName) { m_fileName = fileName; }

    // Closes a device still open, then opens FileName. When the file cannot be found, is
    // no regular file, or is no wave the player can play (PCM of 8 or 16 bits, one or two
    // channels, 8 000 to 48 000 samples a second, all its sound there), shows an error box
    // and returns false. When the sound layer still refuses the file later, the same box
    // shows then and the player is closed.
    bool Open();
    // Plays from the beginning and returns at once, without waiting for the end.
    void Play();
    void Close();
    bool IsOpen() const;

private:
    String m_fileName;
    std::unique_ptr<detail::SoundImpl> m_sound;
};

} // namespace vcl
