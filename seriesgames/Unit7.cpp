/*
 * Hands TTypedForm a constant table with two number rebuses and their answers.
 */
#include "Unit7.h"

namespace {

// The number is read aloud: 7 is "семь", so "7 Я" gives "семья"; 100 is "сто", so "100 ЛЯР" gives
// "столяр".
const TypedTask Task7 = {
    .formName = "Form7",
    .caption = "Задание 7",
    .clientWidth = 493,
    .clientHeight = 290,
    .heading = "Ребусы",
    .subheading = "Отгадай слово",
    .puzzles = {{"7 Я", 160, 80, 41, 31, 220, 80, "семья", "СЕМЬЯ"},
                {"100 ЛЯР", 120, 150, 106, 31, 250, 150, "столяр", "СТОЛЯР"}},
    .resetLeft = 50,
    .resetTop = 240,
    .doneLeft = 320,
    .doneTop = 240,
    .errorMessage = "Найдены ошибки, правильные ответы: СЕМЬЯ, СТОЛЯР.",
};

} // namespace

TForm7::TForm7()
    : TTypedForm(Task7)
{}
