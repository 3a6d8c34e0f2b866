// The multi-line text box's word wrap: a paragraph is broken into lines that
// fit the client width, at spaces, and a long paragraph wraps exactly as the
// same words do when each of its lines (without the spaces it ends in) is a
// paragraph of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "support/FormsFixture.h"

using namespace System::Windows::Forms;
using System::Drawing::Size;

namespace {

class TextBoxWrapTest : public Orva::Test::FormsFixture {
protected:
    TextBox& MakeBox(int width) {
        auto* box = form.Controls().Add(std::make_unique<TextBox>());
        box->SetMultiline(true);
        box->SetBounds(0, 0, width, 200);
        return *box;
    }
    // The laid-out lines' texts.
    static std::vector<std::string> WrappedLines(const TextBox& box) {
        std::vector<std::string> out;
        const std::string& s = box.GetText();
        for (int i = 0; i < box.GetLineCount(); ++i) {
            const std::size_t start = static_cast<std::size_t>(box.GetFirstCharIndexFromLine(i));
            std::size_t end = i + 1 < box.GetLineCount()
                                  ? static_cast<std::size_t>(box.GetFirstCharIndexFromLine(i + 1))
                                  : s.size();
            if (end > start && s[end - 1] == '\n') --end;
            out.push_back(s.substr(start, end - start));
        }
        return out;
    }
    // Words of varied lengths, some of them multi-byte.
    static std::string Words(int count) {
        static const char* const words[] = {"alpha", "be", "gamma", "déjà", "epsilon", "zeta", "ηθ",
                                            "iota", "kappa-lambda", "mu", "nü", "xi"};
        std::string s;
        for (int i = 0; i < count; ++i) {
            if (i) s += ' ';
            s += words[(i * 7 + i / 3) % 12];
        }
        return s;
    }
    Form form;
};

TEST_F(TextBoxWrapTest, ALongParagraphWrapsLikeTheSameLinesAsShortParagraphs) {
    TextBox& longBox = MakeBox(180);
    longBox.SetText(Words(600));
    const std::vector<std::string> lines = WrappedLines(longBox);
    ASSERT_GT(lines.size(), 40u);

    const int available = longBox.GetClientSize().Width - 2;
    std::string joined;
    std::vector<std::string> shownLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line but the last ends after a space or a hyphen: breaks fall between words.
        if (i + 1 < lines.size()) {
            EXPECT_TRUE(lines[i].back() == ' ' || lines[i].back() == '-') << i;
        }
        std::string shown = lines[i];
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        EXPECT_LE(TextRenderer::MeasureText(shown, longBox.GetFont(), Size(),
                                            TextFormatFlags::NoPadding | TextFormatFlags::SingleLine)
                      .Width,
                  available)
            << shown;
        joined += (i ? "\n" : "") + shown;
        shownLines.push_back(shown);
    }

    TextBox& shortBox = MakeBox(180);
    shortBox.SetText(joined);
    std::vector<std::string> again = WrappedLines(shortBox);
    EXPECT_EQ(again, shownLines);

    // Narrower, and back: the layout follows the width.
    longBox.SetWidth(120);
    EXPECT_GT(longBox.GetLineCount(), static_cast<int>(lines.size()));
    longBox.SetWidth(180);
    EXPECT_EQ(WrappedLines(longBox), lines);
}

TEST_F(TextBoxWrapTest, AWordWiderThanTheBoxBreaksBetweenCharactersAndLineBreaksCount) {
    TextBox& box = MakeBox(60);
    box.SetText(std::string(200, 'w') + "\r\nshort\n\nlast");
    const std::vector<std::string> lines = WrappedLines(box);
    ASSERT_GE(lines.size(), 5u);
    std::string rebuilt;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) rebuilt += lines[i];
    EXPECT_EQ(rebuilt, std::string(200, 'w') + "\r");  // the "\r" of "\r\n" closes the paragraph
    EXPECT_EQ(lines[lines.size() - 3], "short");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "last");

    // Without word wrap every paragraph is one line.
    box.SetWordWrap(false);
    EXPECT_EQ(box.GetLineCount(), 4);
}

}  // namespace
