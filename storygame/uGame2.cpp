/*
 * Logs clicks on a maze picture: each adds a line with the pointer's position to the memo on the
 * right. The maze and the small ball on it share one handler, which ignores which of them was
 * clicked. It only appends, so the lines stand in the order of the clicks, below the "Memo1" the
 * constructor puts there.
 */
#include "uGame2.h"

using namespace vcl;

TfoGame2::TfoGame2()
{
    SetName("foGame2");
    SetCaption("Игра 2");
    SetFormPosition(poDesigned);
    SetOuterSize(918, 614);
    // Counts because poDesigned leaves the window where it is put.
    SetPosition(197, 166);
    SetColor(clBtnFace);
    Font().Set("MS Sans Serif", 11);
    // Nothing to press here: Escape leaves, as the close box does.
    SetCloseOnEscape(true);

    RxGIFAnimator1 = Make<TRxGIFAnimator>(this, "RxGIFAnimator1");
    RxGIFAnimator1->SetBounds(0, 1, 805, 571);
    RxGIFAnimator1->Image().LoadFromResource("maze.gif");
    RxGIFAnimator1->OnClick = Handler(this, &TfoGame2::RxGIFAnimator1Click);
    // The middles of a three by three grid over the 805 by 571 picture, rounded down: 805 / 6
    // gives 134, 805 / 2 gives 402 and 571 / 6 gives 95.
    RxGIFAnimator1->SetKeyPlaces({{134, 95, "вверху слева"},
                                  {402, 95, "вверху"},
                                  {670, 95, "вверху справа"},
                                  {134, 285, "слева"},
                                  {402, 285, "в середине"},
                                  {670, 285, "справа"},
                                  {134, 475, "внизу слева"},
                                  {402, 475, "внизу"},
                                  {670, 475, "внизу справа"}});

    RxGIFAnimator2 = Make<TRxGIFAnimator>(this, "RxGIFAnimator2");
    RxGIFAnimator2->SetBounds(132, 169, 16, 15);
    RxGIFAnimator2->Image().LoadFromResource("ball.gif");
    // The ball covers a piece of the maze, so it needs the handler too for clicks there to be
    // logged.
    RxGIFAnimator2->OnClick = Handler(this, &TfoGame2::RxGIFAnimator1Click);

    Memo1 = Make<TMemo>(this, "Memo1");
    Memo1->SetBounds(808, 0, 101, 569);
    Memo1->Font().Set("MS Sans Serif", 11);
    Memo1->SetTabOrder(0);
    Memo1->Lines().Add("Memo1");
}

// The position counts from the window's outer corner, frame and title bar included,
// the same origin the story game's zones use.
void TfoGame2::RxGIFAnimator1Click(TObject *)
{
    // With the window at 197, 166 and the pointer at 331, 266 on the screen, the line reads
    // "134,100".
    const int wx = Mouse->CursorPos().x - Left();
    const int wy = Mouse->CursorPos().y - Top();
    Memo1->Lines().Add(IntToStr(wx) + "," + IntToStr(wy));
}
