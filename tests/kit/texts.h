#pragma once

// Readable failures for lists of texts: each text quoted, in order.

#include <QTest>

#include <string>
#include <vector>

namespace QTest {
template<>
inline char *toString(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const auto &text : texts)
        joined += (joined.empty() ? "\"" : ", \"") + text + "\"";
    return qstrdup(("{" + joined + "}").c_str());
}
} // namespace QTest
