// The files of the resource folder that are parsed by code of our own.
#include "chat/SlangInfo.h"
#include "engine/layout/Layout.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "framework/KeloUtil.h"
#include "framework/StringUtil.h"
#include "framework/strutil.h"
#include "platform/TextTable.h"
#include "platform/csv_parser.h"
#include "tests/fuzz/Stage.h"
#include "tests/fuzz/Targets.h"

#include <utf8.h>

using namespace engine;

namespace fuzz {
namespace {

// Puts the text through both kinds of label, one as the child of the other, and asks each for its
// measurements, which needs the text laid out even when nothing is drawn.
void showText(const std::string& text) {
    auto* label = create<Label>(text);
    label->setPosition({320, 480});
    // Each side is either 0 or its full value, which gives four combinations of fixed and zero
    // width and height.
    label->setSize({200.f * stage::choose(2), 60.f * stage::choose(2)});
    auto* digits = create<BitmapLabel>(text, "lytResources/font1.fnt");
    label->add(digits);
    label->lineCount();
    digits->size();
    stage::show(label);
    // Only about one input in sixteen is drawn.
    if (stage::choose(16) == 0)
        stage::render();
}

} // namespace

void textTable(const std::string& input) {
    // The reader runs over the same bytes with and without quoting, each time as a new object,
    // because the first pass uses up its rows.
    for (const enclosure_type_t enclosure : {ENCLOSURE_NONE, ENCLOSURE_REQUIRED}) {
        csv_parser reader;
        reader.initWithBuffer(input.data(), input.size());
        reader.set_enclosed_char('"', enclosure);
        while (reader.has_more_rows())
            reader.get_row();
    }

    const TextTable table = parseTextTable(input, KeloUtil::getCurrentLanguageCode());
    NxChatManager::SlangInfo forbidden;
    forbidden.LoadSlangs(table);
    std::vector<std::string> shown;
    for (const auto& [key, cell] : table) {
        const std::string text = toDisplayText(cell);
        // The cell serves as the pattern, so conversions in it meet a string, a negative number, a
        // fraction and a value beyond the signed 32-bit range, whether they suit them or not.
        shown.push_back(strutil::format(text, "name", -7, 2.5, 4'000'000'000u));
        StringUtil::InsertChar(StringUtil::TruncateString(text, 12, "..."), 4, '\n');
        // The key and the text stand side by side, so a masked word can begin or end next to
        // multi-byte characters; cutting one in half would break the encoding.
        require(utf8::is_valid(forbidden.MaskLine(key + text + " " + key)), "a masked line is valid UTF-8");
    }
    if (!shown.empty())
        showText(shown[stage::choose(shown.size())]);
}

// The screens' own classes are not registered here: each of them needs the code that sets it up.
void layout(const std::string& input) {
    stage::loadPlayer();
    const Ref<Node> root = buildLayout(input);
    // Input that gives no tree is a valid outcome, not a failure.
    if (!root)
        return;
    stage::show(root);
    stage::fiddle(3);
    if (const Timelines* timelines = Timelines::of(root); timelines && !timelines->names().empty()) {
        // A copy, so the names stay valid whatever playing and waiting do to the tree.
        const std::vector<std::string> names = timelines->names();
        for (int round = 0; round < 3; ++round) {
            Timelines::playOn(root, names[stage::choose(names.size())]);
            stage::wait(0.5f * stage::choose(4));
        }
    }
    if (stage::choose(4) == 0)
        stage::render();
}

} // namespace fuzz
