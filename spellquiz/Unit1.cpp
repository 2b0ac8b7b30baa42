/*
 * Runs a sorting exercise: seven pictures are dragged onto a strip of numbered cells and must end
 * up in a set order. Pressing a picture binds its move handler, moving shifts it with the pointer,
 * and releasing unbinds the handler and snaps the picture to a cell if it reached the strip. The
 * OK button judges the order by the pictures' left edges, adds to SolvedCount when it is right,
 * and closes the window either way.
 */
#include "Unit1.h"

#include "uMain.h"

#include <cstdint>

using namespace vcl;

namespace {

// Where the pointer held the dragged picture when its button went down.
std::int32_t GrabX = 0;
// One pair of grab coordinates serves all the pictures, as a single picture is dragged at a time.
std::int32_t GrabY = 0;

} // namespace

TForm1::TForm1()
{
    SetName("Form1");
    SetCaption("1");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(701, 494);
    OnCreate = Handler(this, &TForm1::FormCreate);

    // The strip is made before the pictures so that they lie over it. Its width of 701 is seven
    // cells of 100 px plus one pixel for the closing line.
    Image8 = Make<TImage>(this, "Image8");
    Image8->SetBounds(0, 352, 701, 100);
    // The strip's cells, where the keyboard lets go a picture it carries: 1 to 7.
    SetKeyDropPlaces({{50, 402, "клетка 1"},
                      {150, 402, "клетка 2"},
                      {250, 402, "клетка 3"},
                      {350, 402, "клетка 4"},
                      {450, 402, "клетка 5"},
                      {550, 402, "клетка 6"},
                      {650, 402, "клетка 7"}});

    Image4 = MakePicture("Image4", 528, 128, "brush.jpg");
    Image1 = MakePicture("Image1", 0, 112, "drum.jpg");
    Image2 = MakePicture("Image2", 96, 200, "beetle.jpg");
    Image3 = MakePicture("Image3", 360, 120, "hedgehogs.jpg");
    Image5 = MakePicture("Image5", 216, 104, "knives.jpg");
    Image6 = MakePicture("Image6", 416, 232, "cat.jpg");
    Image7 = MakePicture("Image7", 240, 216, "aeroplane.jpg");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetAutoSize(false);
    Label3->SetBounds(0, 0, 701, 24);
    Label3->SetAlign(alTop);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetCaption("Задание 1 ");

    Memo1 = Make<TMemo>(this, "Memo1");
    Memo1->SetBounds(0, 24, 701, 81);
    Memo1->SetAlign(alTop);
    Memo1->SetAlignment(taCenter);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetColor(clInactiveCaptionText);
    Memo1->Font().Set("Arial", 27, 0, clMaroon);
    Memo1->SetTabOrder(0);
    Memo1->Lines().Add("Расположи картинки по алфавиту ( по наличию ");
    Memo1->Lines().Add("первого звука в слове)");

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(312, 456, 89, 33);
    Button1->Font().Set("Arial", 24);
    Button1->SetCaption("OK"); // Latin letters
    Button1->SetTabOrder(1);
    Button1->OnClick = Handler(this, &TForm1::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(168, 456, 129, 33);
    Button2->Font().Set("Arial", 27);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(2);
    Button2->OnClick = Handler(this, &TForm1::Button2Click);

    ReadWith(*this, {Label3, Memo1});
    SayOnPress(*Button2, "Картинки разбросаны заново");
}

// Every picture shares the same press and release handlers, which find out from Sender which one
// is meant.
TImage *TForm1::MakePicture(const String &name, int left, int top, const char *picture)
{
    auto *image = Make<TImage>(this, name);
    image->SetBounds(left, top, 100, 100);
    image->SetAutoSize(true);
    image->Picture().LoadFromResource(picture);
    // OnMouseMove is bound only while the picture is dragged.
    image->OnMouseDown = Handler(this, &TForm1::Image1MouseDown);
    image->OnMouseUp = Handler(this, &TForm1::Image1MouseUp);
    return image;
}

void TForm1::FormCreate(TObject *)
{
    SetDoubleBuffered(true);
    TCanvas &canvas = Image8->Canvas();
    // The loop runs for i from 0 to 7, since 700 is still below 701. The last pass draws the right
    // edge of cell 7, and its number, placed at x = 710, falls outside the strip.
    for (int i = 0; 100 * i < Image8->Width(); ++i) {
        canvas.MoveTo(100 * i, 0);
        canvas.LineTo(100 * i, 100);
        canvas.TextOut(100 * i + 10, 10, IntToStr(i + 1));
    }
}

void TForm1::Image1MouseDown(TObject *Sender, TMouseButton, TShiftState, int X, int Y)
{
    static_cast<TImage *>(Sender)->OnMouseMove = Handler(this, &TForm1::Image1MouseMove);
    GrabX = X;
    GrabY = Y;
}

// X and Y are relative to the picture, so their distance from the grab point is the step still to
// make. A picture at left 96, grabbed at X = 40 and now reporting X = 55, moves to 111, which puts
// the grab point back under the pointer.
void TForm1::Image1MouseMove(TObject *Sender, TShiftState, int X, int Y)
{
    auto *image = static_cast<TImage *>(Sender);
    // One move, so only the rectangles the picture left and entered are repainted.
    image->SetBounds(image->Left() + (X - GrabX), image->Top() + (Y - GrabY), image->Width(),
                     image->Height());
}

void TForm1::Image1MouseUp(TObject *Sender, TMouseButton, TShiftState, int, int)
{
    auto *image = static_cast<TImage *>(Sender);
    image->OnMouseMove = nullptr;
    // The strip's top is 352, so a picture released at top 343 or lower on the screen is caught,
    // and one at 342 stays where it was dropped. Adding 30 before the division favours the cell to
    // the right: left 169 gives 199 and snaps to 100, while left 170 gives 200 and snaps to 200.
    if (image->Top() + 10 > Image8->Top()) {
        image->SetTop(Image8->Top());
        // Integer division truncates toward zero, as the cells are counted.
        image->SetLeft((image->Left() + 30) / 100 * 100);
    }
}

void TForm1::Button1Click(TObject *)
{
    // Exact comparison works because snapping leaves left edges at multiples of 100. A change to
    // the cell width must be made here, in the snapping and in FormCreate alike.
    if (Image1->Left() == 0 && Image2->Left() == 100 && Image3->Left() == 200 &&
        Image6->Left() == 300 && Image5->Left() == 400 && Image7->Left() == 500 &&
        Image4->Left() == 600) {
        SolvedCount += 1;
        ShowMessage("Все правильно, молодец");
    } else {
        ShowMessage("Неправильно \r\nПравильные ответы: барабан, жук, ежи \r\n кот, ножи, самолет, "
                    "щетка");
    }
    Close();
}

void TForm1::Button2Click(TObject *)
{
    Randomize();
    TImage *const pictures[] = {Image1, Image2, Image3, Image4, Image5, Image6, Image7};
    for (TImage *image : pictures)
        image->SetLeft(Random(600));
    // Tops fall between 115 and 264, under the heading, which ends at 105, and above the height at
    // which a release snaps to the strip.
    for (TImage *image : pictures)
        image->SetTop(115 + Random(150));
}
