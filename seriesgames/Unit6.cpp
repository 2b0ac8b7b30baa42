/*
 * Hands TTypedForm a constant table with two charades, their layout and their answers.
 */
#include "Unit6.h"

namespace {

// ДЕсять, РЕзеда and ВОда give ДЕРЕВО. Each answer is stored in both lower and upper case.
const TypedTask Task6 = {
    .formName = "Form6",
    .caption = "Задание 6",
    .clientWidth = 536,
    .clientHeight = 348,
    .heading = "Шарады",
    .subheading = "Из первых слогов данных слов составь слово",
    .puzzles = {{"ДЕСЯТЬ, РЕЗЕДА, ВОДА", 20, 110, 323, 31, 360, 110, "дерево", "ДЕРЕВО"},
                {"БАНАН, РАБОТА, БАНКА", 20, 200, 335, 31, 360, 200, "барабан", "БАРАБАН"}},
    .resetLeft = 70,
    .resetTop = 300,
    .doneLeft = 350,
    .doneTop = 300,
    .errorMessage = "Найдены ошибки, правильные ответы: ДЕРЕВО, БАРАБАН.",
};

} // namespace

TForm6::TForm6()
    : TTypedForm(Task6)
{}
