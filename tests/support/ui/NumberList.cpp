/*
 * Make defines the row's template on first use, builds the list from markup and hands it the
 * numbers, which NumberRow then shows one to a cell.
 */
#include "support/ui/NumberList.h"

#include <numeric>

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "foundation/Format.h"
#include "tables/text/LanguageCsv.h"
#include "ui/widgets/Gauges.h"

namespace vorak {
namespace {

// UpdateContent finds tx_Name and Gauge by these names, so both places have to change together.
constexpr std::string_view kRow = R"(
    <ListRow component="NumberRow">
      <RewardCell grade="2" icon="icon_goods_1" size="84"/>
      <Column grow="1" items="stretch" gap="4">
        <Text name="tx_Name" style="label left"/>
        <Gauge/>
      </Column>
      <Button style="claim small" text="@CONFIRM"/>
    </ListRow>)";

class NumberRow : public ReuseScroller::BaseCell<int> {
public:
    void UpdateContent(const int& number) override {
        Bind<Text>("tx_Name")->SetText(Format("{0} {1}", LanguageCsv::GetString("GOODS_1"), number));
        // The remainder runs from 0 to 10, so the gauge goes from empty to full: 10 fills it, 11
        // empties it and 25 shows "3 / 10".
        Bind<UISlider>("Gauge")->SetFillAmount(static_cast<float>(number % 11), 10);
        Bind<UISlider>("Gauge")->SetText(Format("{0} / 10", number % 11));
    }
};

VORAK_COMPONENT(NumberRow);

}  // namespace

VORAK_COMPONENT(NumberList);

NumberList* NumberList::Make(int count, const std::string& attributes, Node* parent) {
    if (!Templates::Exists("NumberRow")) Templates::Define("NumberRow", kRow);
    // The attributes go into the markup as they are, so they must be valid XML.
    const std::string xml = R"(<ReuseList component="NumberList" cellObject="NumberRow" )" + attributes + "/>";
    auto* list = Templates::InstantiateText(xml, parent)->As<NumberList>();
    // A negative count would turn into a huge size here.
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    list->SetCellData(std::move(numbers));
    return list;
}

}  // namespace vorak
