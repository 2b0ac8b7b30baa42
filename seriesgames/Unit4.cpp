#include "Unit4.h"

namespace {

// The schemes as the picture shows them beside the option lines, top to bottom.
const char *const kSchemes[3] = {"а) три слога, ударение на втором", "б) один слог под ударением",
                                 "в) два слога, ударение на первом"};

const ChoiceTask Task4 = {
    .formName = "Form4",
    .caption = "Задание 4",
    .heading = "Путаница",
    .subheading = "Подбери схему к слову",
    .items = {40, 70, 249, 141, 40, {"1. КОТ", "2. РАМА", "3. РАКЕТА"}},
    .options = {300, 70, 51, 141, 40, {"а)", "б)", "в)"}},
    .picture = "schemes.bmp",
    .groupLefts = {10, 90, 170},
    .groupTop = 230,
    // КОТ: one syllable; РАМА: two, stressed first; РАКЕТА: three, stressed second.
    .key = {1, 2, 0},
    .errorMessage = "Найдены ошибки, правильные ответы: 1б 2в 3а",
    .optionsRead = kSchemes,
};

} // namespace

TForm4::TForm4()
    : TChoiceForm(Task4)
{}
