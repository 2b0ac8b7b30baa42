#pragma once

#include <vcl/vcl.h>

#include <cstdint>

// The stage of the story whose place the child is to find: 1 to 5, 6 once finished.
extern std::int32_t StoryStage;

class TfoGame1 : public vcl::TForm
{
public:
    TfoGame1();

    vcl::TRxGIFAnimator *image0;
    vcl::TRxGIFAnimator *image2;
    vcl::TRxGIFAnimator *image3;
    vcl::TRxGIFAnimator *image1;
    vcl::TRxGIFAnimator *image4;
    vcl::TLabel *Label1;
    vcl::TMemo *Memo1;
    vcl::TMemo *Memo2;
    vcl::TMemo *Memo3;
    vcl::TMemo *Memo4;
    vcl::TMediaPlayer *MediaPlayer1;
    vcl::TMemo *Memo5;

    void FormCreate(vcl::TObject *Sender);
    void image0Click(vcl::TObject *Sender);

private:
    bool PointerInStageZone() const;
    void FadeIn(vcl::TMemo *memo);
    void FlashHeading();
};
