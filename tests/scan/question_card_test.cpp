// The question card shows bank texts as they stand: a heading or a counter that looks like
// markup is drawn as its characters, never as rich text.
#include <gtest/gtest.h>

#include <QLabel>

#include "Pages/Reusable/question_card.h"

namespace velmor {
namespace {

TEST(QuestionCardTest, HeadingAndCounterArePlainText) {
    const QString heading = QStringLiteral("<b>Rule 19</b> &amp; <i>restricted visibility</i>");
    const QString counter = QStringLiteral("<font color=red>3</font> / 10");
    QuestionCard card(heading, counter);
    for (const auto& [name, text] :
         {std::pair{"cardTitle", heading}, std::pair{"cardCounter", counter}}) {
        SCOPED_TRACE(name);
        const auto* label = card.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), text);
    }
}

}  // namespace
}  // namespace velmor
