// The list file cut short or removed while the navigator shows it. The index
// was built from the whole file; what is read again later comes from what is
// left. The user sees an entry's text only as far as the file still holds it
// (or nothing), never the text of another entry, and a search lists only
// places that are still there.
#include <filesystem>

#include "fault_fixture.h"

namespace {

using namespace faults;

// True when `got` is `full` cut somewhere: whole lines, then maybe a line cut
// short, each line at its offset.
bool is_prefix_of(const std::vector<ListItem>& got, const std::vector<soak::ListItem>& full) {
    if (got.size() > full.size()) return false;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i].data != full[i].data) return false;
        const bool last = i + 1 == got.size();
        if (last ? full[i].text.rfind(got[i].text, 0) != 0 : got[i].text != full[i].text) return false;
    }
    return true;
}

class ListChanges : public FaultTest {};

TEST_F(ListChanges, EntryTextAndSearchShowOnlyWhatIsLeft) {
    const std::string list = small_list();
    soak::ListModel model;
    std::string why;
    ASSERT_TRUE(model.load(list, kSettings, why)) << why;
    const uint32_t second = model.entries()[2].position;  // D 21 01, the one shown after the change
    const std::vector<soak::ListItem> second_text = model.text(second);
    const soak::ListModel::Search all_dos = model.search("DOS", true, true, '~');
    ASSERT_EQ(second_text.size(), 4u);
    ASSERT_EQ(all_dos.locations.size(), 5u);

    const struct {
        const char* name;
        long cut;  // bytes kept; -1: the file is removed
        size_t lines_at_most;
    } cases[] = {
        {"cut inside the entry's third line", static_cast<long>(second_text[2].data) + 4, 3},
        {"cut inside its header line", static_cast<long>(second) + 12, 1},
        {"cut just before its header", static_cast<long>(second), 0},
        {"cut to nothing", 0, 0},
        {"removed", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write("INTERRUP.LST", list);
        auto d = start({path});
        ASSERT_EQ(d->caption(), "Interrupt List for the fault tests");
        d->select(kIntList, 1);
        ASSERT_EQ(d->items(kFunctionList).count, 3);  // interrupt 21: its three entries
        d->select(kFunctionList, 0);
        ASSERT_EQ(d->items(kEntryText).count, 3);

        if (c.cut < 0) std::filesystem::remove(path);
        else std::filesystem::resize_file(path, static_cast<uintmax_t>(c.cut));

        d->select(kFunctionList, 1);
        const ListBox text = d->items(kEntryText);
        EXPECT_LE(text.items.size(), c.lines_at_most);
        EXPECT_TRUE(is_prefix_of(text.items, second_text)) << text.items.size() << " lines";

        d->click(kSearchButton);
        d->type(kPatternEdit, "DOS");
        d->click(kStartButton);
        const ListBox places = d->items(kLocationsList);
        size_t kept = 0;
        for (const ListItem& p : places.items) {
            const bool known = kept < all_dos.locations.size() && all_dos.locations[kept].text == p.text &&
                               all_dos.locations[kept].data == p.data;
            EXPECT_TRUE(known) << p.text << " at " << p.data;
            EXPECT_LE(p.data, static_cast<unsigned long>(c.cut < 0 ? 0 : c.cut));
            ++kept;
        }
        d->click(kSearchExitButton);
        d->click(kExitButton);
        EXPECT_EQ(d->finish(), 0);
    }
}

}  // namespace
