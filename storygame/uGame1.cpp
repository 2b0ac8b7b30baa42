/*
 * Tells a story in five stages, in each of which the child has to click the place on the glade
 * that the newest text names. A click on image0 runs image0Click, which compares the pointer with
 * the zone of the current StoryStage: a miss plays a sound, a hit reveals the next part and moves
 * the stage on. The reveal sleeps and processes messages inside the click handler, so the
 * Revealing flag has to be set before it and cleared on each way out. StoryStage and Revealing are
 * globals, not members, so they belong to the program and not to one window.
 */
#include "uGame1.h"

#include <initializer_list>

using namespace vcl;

std::int32_t StoryStage = 1;

namespace {

// Set while a stage is being revealed. The reveal processes messages, so a second
// click could run the handler again before the stage has moved on, skip a part of
// the story or show the final message twice; such clicks are dropped.
bool Revealing = false;

// Memo1 to Memo5 each name the place to click at the stage of the same number: a hit at stage 1
// fades in Memo2, which sends the child to the lower left corner for stage 2.
TMemo *MakeStoryMemo(TForm *form, const String &name, int top, int height, int tabOrder,
                     std::initializer_list<const char *> lines)
{
    TMemo *memo = Make<TMemo>(form, name);
    // The column starts at 576, just right of the glade, which is 575 wide from 0.
    memo->SetBounds(576, top, 265, height);
    memo->Font().Set("Arial", 16, 0, clWindowText);
    memo->SetBorderStyle(bsNone);
    memo->SetTabOrder(tabOrder);
    for (const char *line : lines)
        memo->Lines().Add(line);
    return memo;
}

// The pointer in window coordinates: from the outer corner, frame and title bar included.
int PointerX(const TForm &form)
{
    return Mouse->CursorPos().x - form.Left();
}
int PointerY(const TForm &form)
{
    return Mouse->CursorPos().y - form.Top();
}

// low < wx - dx < high and low < wy - dy < high, the pointer read afresh for each
// comparison, stopping at the first that fails.
bool PointerInside(const TForm &form, int dx, int dy, int lowX, int highX, int lowY, int highY)
{
    // Both ends are excluded: with limits 0 and 250, offsets 1 to 249 are inside.
    return lowX < PointerX(form) - dx && PointerX(form) - dx < highX &&
           lowY < PointerY(form) - dy && PointerY(form) - dy < highY;
}

} // namespace

TfoGame1::TfoGame1()
{
    SetName("foGame1");
    SetCaption("Бурундей");
    SetFormPosition(poScreenCenter);
    SetOuterSize(849, 688);
    SetColor(clWhite);
    Font().Set("MS Sans Serif", 11);
    OnCreate = Handler(this, &TfoGame1::FormCreate);

    image0 = Make<TRxGIFAnimator>(this, "image0");
    image0->SetBounds(0, 52, 575, 601);
    image0->Image().LoadFromResource("glade.gif");
    image0->OnClick = Handler(this, &TfoGame1::image0Click);
    // Where the keyboard clicks on the glade: the corners and the middle that the story names,
    // each where no picture lies over it at its stage, and the places between them.
    image0->SetKeyPlaces({{120, 90, "вверху слева"},
                          {287, 90, "вверху"},
                          {415, 127, "вверху справа"},
                          {100, 300, "слева"},
                          {300, 300, "в середине"},
                          {500, 300, "справа"},
                          {120, 500, "внизу слева"},
                          {260, 540, "внизу"},
                          {430, 500, "внизу справа"}});

    image2 = Make<TRxGIFAnimator>(this, "image2");
    image2->SetBounds(177, 213, 250, 221);
    image2->Image().LoadFromResource("wolf.gif");
    image2->SetVisible(false);

    image3 = Make<TRxGIFAnimator>(this, "image3");
    image3->SetBounds(317, 53, 250, 170);
    image3->Image().LoadFromResource("squirrels.gif");
    image3->SetVisible(false);

    image1 = Make<TRxGIFAnimator>(this, "image1");
    image1->SetBounds(1, 53, 250, 193);
    image1->Image().LoadFromResource("cub-home.gif");
    image1->SetVisible(false);

    image4 = Make<TRxGIFAnimator>(this, "image4");
    image4->SetBounds(273, 413, 300, 238);
    image4->Image().LoadFromResource("cub-railway.gif");
    image4->SetVisible(false);
    image4->SetAsyncDrawing(true);

    Label1 = Make<TLabel>(this, "Label1");
    Label1->SetBounds(20, 20, 376, 22);
    Label1->SetColor(clWhite);
    Label1->Font().Set("Arial", 19, 0, clWindowText);
    Label1->SetCaption("Щелкай в том месте, где находится Мишка.");

    Memo1 = MakeStoryMemo(this, "Memo1", 52, 69, 0,
                          {"Жил-был Мишка в своем домишке. ", "Домик его находился в левом ",
                           "верхнем углу поляны."});

    Memo2 = MakeStoryMemo(this, "Memo2", 124, 85, 1,
                          {"И решил он погулять. Вышел он из ", "домика и пошел в левый нижний ",
                           "угол поляны. А там два зайца ", "резвились."});
    Memo2->SetVisible(false);

    Memo3 = MakeStoryMemo(this, "Memo3", 204, 77, 2,
                          {"- Ты почему не спишь?", "- Да я погулять вышел. ",
                           "И пошел Мишка в середину ", "поляны. А навстречу ему волк."});
    Memo3->SetVisible(false);

    Memo4 = MakeStoryMemo(this, "Memo4", 284, 117, 3,
                          {"- Ты чего это по лесу ходишь, когда ", "все медведи спать должны?",
                           "- Да погулять захотелось.", "И пошел Мишка в верхний правый ",
                           "угол поляны, а там две белочки в ", "дупле орехи грызут."});
    Memo4->SetVisible(false);

    MediaPlayer1 = Make<TMediaPlayer>(this, "MediaPlayer1");
    MediaPlayer1->SetBounds(0, 52, 253, 30);
    MediaPlayer1->SetFileName("NOTIFY.WAV");
    MediaPlayer1->SetVisible(false);

    Memo5 = MakeStoryMemo(this, "Memo5", 400, 213, 5,
                          {"- Ты чего это не спишь?", "- Да я погулять вышел и, кажется, ",
                           "заблудился.", "- Иди в правый нижний угол ",
                           "поляны, там вокзал. Поезд тебя ", "довезет до места. А это тебе ",
                           "гостинцы в дорогу.", "Так Мишка и сделал. С тех пор ",
                           "он спит всю зиму как все ", "медведи."});
    Memo5->SetVisible(false);

    // A screen reader reads the window with its task and the story shown so far.
    ReadWith(*this, {Label1, Memo1, Memo2, Memo3, Memo4, Memo5});
}

// Resets the stage but no picture or memo: it relies on the constructor having hidden all but the
// glade and Memo1.
void TfoGame1::FormCreate(TObject *)
{
    SetDoubleBuffered(true);
    StoryStage = 1;
}

// Only the bounds of the pictures are read, so one that is still hidden can mark the zone the
// child has to find. A stage outside 1 to 5 has no zone.
bool TfoGame1::PointerInStageZone() const
{
    switch (StoryStage) {
    case 1:
        // With the constructor's bounds this is 1 < x < 251 and 53 < y < 246.
        return PointerInside(*this, image1->Left(), image1->Top(), 0, image1->Width(), 0,
                             image1->Height());
    case 2:
        // This stage has no picture to take the bounds from, so they are given as numbers from the
        // glade's corner: 5 < x < 250 and, with its top of 52 added, 489 < y < 682.
        return PointerInside(*this, image0->Left(), image0->Top(), 5, 250, 437, 630);
    case 3:
        // The glade's corner, 0 and 52, is added to the picture's: 177 < x < 427 and 265 < y <
        // 486.
        return PointerInside(*this, image2->Left() + image0->Left(), image2->Top() + image0->Top(),
                             0, image2->Width(), 0, image2->Height());
    case 4:
        return PointerInside(*this, image3->Left() + image0->Left(), image3->Top() + image0->Top(),
                             0, image3->Width(), 0, image3->Height());
    case 5:
        return PointerInside(*this, image4->Left() + image0->Left(), image4->Top() + image0->Top(),
                             0, image4->Width(), 0, image4->Height());
    default:
        return false;
    }
}

// From white through the greys #EEEEEE ... #222222 to the near-black it keeps.
void TfoGame1::FadeIn(TMemo *memo)
{
    // White goes on before the memo is shown, or its text would appear at once in the old colour.
    memo->Font().SetColor(clWhite);
    memo->SetVisible(true);
    // Thirteen steps, 238 down to 34 by 17, at 50 ms each take about 0.65 s. Messages are
    // processed at each step because the window cannot repaint while the handler sleeps.
    for (int grey = 0xEE; grey >= 0x22; grey -= 0x11) {
        memo->Font().SetColor(RGB(grey, grey, grey));
        Sleep(50);
        Application->ProcessMessages();
    }
    memo->Font().SetColor(RGB(0x11, 0x11, 0x11));
}

void TfoGame1::FlashHeading()
{
    Label1->Font().SetColor(clRed);
    // Lets the red be painted before the sleep blocks the thread for half a second.
    Application->ProcessMessages();
    Sleep(500);
    Label1->Font().SetColor(clBlack);
}

void TfoGame1::image0Click(TObject *)
{
    if (Revealing || StoryStage < 1 || StoryStage > 5)
        return;
    if (!PointerInStageZone()) {
        // The sound is played only if it opens; otherwise a miss passes silently. The stage stays
        // the same, so the child can try again.
        if (MediaPlayer1->Open())
            MediaPlayer1->Play();
        return;
    }

    Revealing = true;
    if (StoryStage == 5) {
        image4->SetVisible(true);
        // Paints the last picture now, as nothing is redrawn during the three seconds of sleep.
        Application->ProcessMessages();
        // Stage 6 is outside the range tested on entry, so later clicks do nothing while it stays
        // there.
        StoryStage = 6;
        Sleep(3000);
        ShowMessage("Молодец! Ты помог Мишке добраться до дома.");
        Application->ProcessMessages();
        Revealing = false;
        return;
    }

    switch (StoryStage) {
    case 1:
        image1->SetVisible(true);
        FadeIn(Memo2);
        break;
    case 2:
        image1->SetVisible(false);
        FadeIn(Memo3);
        break;
    case 3:
        image2->SetVisible(true);
        FadeIn(Memo4);
        break;
    // Only stage 4 gets here: 5 has returned above, and the entry test turned away the rest.
    default:
        image3->SetVisible(true);
        image2->SetVisible(false);
        FadeIn(Memo5);
        break;
    }
    // Moves on only once the new text is fully shown; the heading then flashes to call for the
    // next search.
    StoryStage += 1;
    FlashHeading();
    Revealing = false;
}
