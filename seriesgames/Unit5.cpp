/*
 * Supplies the texts, layout and answers of a noun and adjective matching task to TChoiceForm,
 * which receives them as one constant table.
 */
#include "Unit5.h"

namespace {

// Key entries count options from 0: the 2 for ЛЫЖНИК is в), matching 1в in the message.
const ChoiceTask Task5 = {
    .formName = "Form5",
    .caption = "Задание 5",
    .heading = "Слово заблудилось",
    .subheading = "Подбери каждому слову его пару",
    .items = {30, 70, 195, 111, 29, {"1. ЛЫЖНИК", "2. УЧЕНИК", "3. ДЕВОЧКА"}},
    .options = {230, 70, 307, 111, 29, {"а) НЕПОСЛУШНЫЙ", "б) ОЗОРНАЯ", "в) ВЫНОСЛИВЫЙ"}},
    .picture = nullptr,
    .groupLefts = {30, 110, 190},
    .groupTop = 210,
    // ЛЫЖНИК ВЫНОСЛИВЫЙ, УЧЕНИК НЕПОСЛУШНЫЙ, ДЕВОЧКА ОЗОРНАЯ.
    .key = {2, 0, 1},
    .errorMessage = "Найдены ошибки, правильные ответы: 1в 2а 3б",
};

} // namespace

TForm5::TForm5()
    : TChoiceForm(Task5)
{}
