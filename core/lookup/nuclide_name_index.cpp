/*
 * Builds a sorted index of every folded name of every nuclide row and answers prefix and
 * whole-name queries with binary search over it. The constructor adds each row's names as offsets
 * into one shared character buffer, sorts them by text and then row, and ranks every row by a
 * NatureKey for ByNature. Beginning collects the rows behind a prefix into two bit sets, those
 * whose letters match exactly and the rest, then orders them; Named accepts an exact match only
 * when one row owns it. Get and StartBuilding share one once_flag and one shared_future, so the
 * program's index is built once, either on a background thread or on the first caller's thread.
 */
#include "nuclide_name_index.h"

#include "decay_modes.h"
#include "nuclear_particle_names.h"
#include "nuclide_data.h"
#include "nuclide_elements.h"
#include "nuclide_energies.h"
#include "nuclide_lifetimes.h"
#include "nuclide_other_names.h"
#include "nuclide_table.h"
#include "typed_text_folding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <future>
#include <mutex>
#include <type_traits>

namespace nuklidor {

namespace {

// Only ASCII A to Z are lowered; the bytes of a UTF-8 Chinese name lie outside that range and pass
// through unchanged.
std::string LowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// Drops ASCII digits only, wherever they stand: "fe56" and "56fe" both give "fe", the letters key
// that Beginning compares.
std::string WithoutDigits(std::string_view text) {
    std::string letters;
    for (char c : text)
        if (c < '0' || c > '9')
            letters.push_back(c);
    return letters;
}

// One bit per table row.
class RowSet {
public:
    // Rounds up to whole 64-bit words: 130 rows need (130 + 63) / 64 = 3 words. Insert assumes row
    // < rows.
    explicit RowSet(std::size_t rows) : words_((rows + 63) / 64) {}
    void Insert(std::uint16_t row) { words_[row / 64] |= std::uint64_t{1} << (row % 64); }
    // Appends the rows in order, skipping those in `except`.
    void AppendTo(std::vector<std::uint16_t>& out, const RowSet* except) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            // A null `except` masks nothing; otherwise the rows set there are cleared from this
            // word before reading it.
            std::uint64_t bits = words_[w] & (except != nullptr ? ~except->words_[w] : ~0ull);
            while (bits != 0) {
                // countr_zero finds the lowest set bit and bits &= bits - 1 clears it, so rows
                // come out ascending and each once: word 1 holding 0b101 yields rows 64 and 66.
                out.push_back(static_cast<std::uint16_t>(w * 64 + std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }

private:
    std::vector<std::uint64_t> words_;
};

// NUBASE's isotopic abundance of a ground state in percent ("IS=91.754
// 36"), or 0 for a nuclide not found in nature.
double Abundance(std::size_t nuclideRow) {
    // from_chars reads only the leading number, so "91.754 36" gives 91.754 and the uncertainty
    // after the space is ignored; an IS intensity that does not parse falls through to the next
    // mode.
    try {
        for (const DecayMode& mode :
             ParseDecayModes(NuclideStates()[GroundStateRow(nuclideRow)].Decays())) {
            double percent = 0;
            const std::string& text = mode.intensity;
            if (mode.mode == "IS" &&
                std::from_chars(text.data(), text.data() + text.size(), percent).ec == std::errc())
                return percent;
        }
    } catch (const DecayFieldError&) {
        // The build checked every field; a bad one only loses the ranking.
    }
    return 0;
}

// Smaller sorts first: the abundant, then the long-lived, then the unknown.
struct NatureKey {
    int group; // 0 found in nature, 1 stable, 2 a half-life, 3 none known
    // Negated so that larger sorts first under the defaulted comparison, which orders by group and
    // then measure: 91.754% becomes -91.754 and comes before 5.845% at -5.845.
    double measure;
    auto operator<=>(const NatureKey&) const = default;
};

// Fe-56 with 91.754% gives {0, -91.754}; a half-life of 10^10 s gives {2, -10}, ahead of one of
// 10^3 s at {2, -3}.
NatureKey NatureKeyOf(std::size_t nuclideRow) {
    if (const double percent = Abundance(nuclideRow); percent > 0)
        return {0, -percent};
    const GroundLifetime lifetime = NuclideLifetime(nuclideRow);
    switch (lifetime.kind) {
    case Lifetime::Stable:
        return {1, 0};
    case Lifetime::HalfLife:
        return {2, -lifetime.log10Seconds};
    case Lifetime::Unknown:
        break;
    }
    return {3, 0};
}

// Function-local statics, shared by Get and StartBuilding, so both see the same flag and the same
// future.
std::once_flag& BuildStarted() {
    static std::once_flag started;
    return started;
}

std::shared_future<NuclideNameIndex>& Built() {
    static std::shared_future<NuclideNameIndex> built;
    return built;
}

NuclideNameIndex BuildIndex() {
    // The folding's Unicode tables load at their first use: here rather
    // than at the first keystroke.
    FoldedTypedText("a");
    return NuclideNameIndex();
}

void StartBuild(std::launch how) {
    // Only the first call runs the lambda, so whichever of Get and StartBuilding comes first
    // chooses the policy: deferred builds inside the first get() on the caller's thread, async on
    // a new thread; a later call does nothing.
    std::call_once(BuildStarted(), [how] { Built() = std::async(how, BuildIndex).share(); });
}

} // namespace

const NuclideNameIndex& NuclideNameIndex::Get() {
    StartBuild(std::launch::deferred);
    // Blocks until the build has finished; the reference points into the static future's shared
    // state.
    return Built().get();
}

void NuclideNameIndex::StartBuilding() {
    StartBuild(std::launch::async);
}

// Views point into chars_ and stay valid only while it is not appended to; every append happens in
// the constructor before the sort.
std::string_view NuclideNameIndex::Text(const Name& name) const {
    return std::string_view(chars_).substr(name.text, name.textLength);
}

std::string_view NuclideNameIndex::Letters(const Name& name) const {
    return std::string_view(chars_).substr(name.letters, name.lettersLength);
}

// The letters key and the full text are appended back to back and each is recorded by offset and
// length, so all names share one allocation.
void NuclideNameIndex::Add(std::uint16_t row, std::string_view letters, std::string_view text) {
    Name name{};
    name.row = row;
    name.letters = static_cast<std::uint32_t>(chars_.size());
    name.lettersLength = static_cast<std::uint16_t>(letters.size());
    chars_.append(letters);
    name.text = static_cast<std::uint32_t>(chars_.size());
    name.textLength = static_cast<std::uint16_t>(text.size());
    chars_.append(text);
    names_.push_back(name);
}

NuclideNameIndex::NuclideNameIndex() {
    const auto table = Nuclides();
    names_.reserve(table.size() * 12);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const NuclideEntry& entry = table[i];
        const auto row = static_cast<std::uint16_t>(i);
        const std::string a = std::to_string(entry.a);
        const ElementNames& element = kElements[entry.z];
        const std::string symbol = LowerAscii(element.symbol);
        // For iron with A 56, each element name becomes two entries, "fe56" and "56fe", both with
        // letters "fe".
        const auto addElementName = [&](std::string_view name) {
            Add(row, name, std::string(name) + a);
            Add(row, name, a + std::string(name));
        };
        addElementName(symbol);
        addElementName(LowerAscii(element.english));
        addElementName(element.chinese);
        for (const ElementOtherName& other : kElementOtherNames)
            if (other.z == entry.z)
                addElementName(other.name);
        // The list's rows as they are written, Chinese first or English first.
        const std::string chinese(element.chinese);
        // Letters are "铁fe" and text "铁56fe56": the digit-free form of the row as the list writes
        // it.
        Add(row, chinese + symbol, chinese + a + symbol + a);
        Add(row, symbol + chinese, symbol + a + chinese + a);
        for (const NuclideOtherName& other : kNuclideOtherNames) {
            if (other.z != entry.z || other.a != entry.a)
                continue;
            // The bare name "deuterium" is its own letters, so typing it ranks deuterium first;
            // addElementName then also adds "deuterium2" and "2deuterium".
            Add(row, other.name, other.name);
            addElementName(other.name);
        }
        // A particle's name stands alone: "proton", never "proton-1".
        for (const FoldedParticleName& name : FoldedParticleNames()) {
            const NuclearParticle& particle = kNuclearParticles[name.particle];
            if (particle.z == entry.z && particle.a == entry.a)
                Add(row, WithoutDigits(name.name), name.name);
        }
    }
    // Beginning's lower_bound and Named's equal_range both need this order by text; ties broken by
    // row keep equal texts adjacent and in a fixed order.
    std::sort(names_.begin(), names_.end(), [this](const Name& x, const Name& y) {
        return Text(x) < Text(y) || (Text(x) == Text(y) && x.row < y.row);
    });

    std::vector<NatureKey> keys(table.size());
    std::vector<std::uint16_t> order(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        keys[i] = NatureKeyOf(i);
        order[i] = static_cast<std::uint16_t>(i);
    }
    // stable_sort keeps table order among equal keys, so every row of group 3, all with measure 0,
    // stays in table order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::uint16_t x, std::uint16_t y) { return keys[x] < keys[y]; });
    rank_.resize(table.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        rank_[order[place]] = static_cast<std::uint16_t>(place);
}

// An empty prefix returns nothing, since it would otherwise match every name.
std::vector<std::uint16_t> NuclideNameIndex::Beginning(std::string_view folded) const {
    std::vector<std::uint16_t> result;
    if (folded.empty())
        return result;
    const std::string letters = WithoutDigits(folded);
    const auto table = Nuclides();
    const std::size_t rows = table.size();
    RowSet first(rows);
    RowSet all(rows);
    auto it = std::lower_bound(names_.begin(), names_.end(), folded,
                               [this](const Name& n, std::string_view t) { return Text(n) < t; });
    // All names starting with the prefix lie together right after lower_bound. For "fe", iron's
    // "fe56" has letters "fe" and goes to `first`; "fermium257" has letters "fermium" and goes
    // only to `all`. A row inserted twice is counted once.
    for (; it != names_.end() && Text(*it).starts_with(folded); ++it) {
        all.Insert(it->row);
        if (Letters(*it) == letters)
            first.Insert(it->row);
    }
    first.AppendTo(result, nullptr);
    const auto named = static_cast<std::ptrdiff_t>(result.size());
    all.AppendTo(result, &first);
    // Sizes are equal only when no digit was typed; with a mass number both groups keep the
    // ascending row order AppendTo produced.
    if (letters.size() == folded.size()) {
        const auto byNature = [this](std::uint16_t x, std::uint16_t y) { return ByNature(x, y); };
        std::sort(result.begin(), result.begin() + named, byNature);
        std::sort(result.begin() + named, result.end(), [&](std::uint16_t x, std::uint16_t y) {
            const int zx = table[x].z;
            const int zy = table[y].z;
            return zx < zy || (zx == zy && byNature(x, y));
        });
    }
    return result;
}

// equal_range calls the comparator with the name on either side, so if constexpr picks which
// argument is the Name.
std::optional<std::uint16_t> NuclideNameIndex::Named(std::string_view folded) const {
    const auto range = std::equal_range(
        names_.begin(), names_.end(), folded, [this](const auto& x, const auto& y) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Name>)
                return Text(x) < std::string_view(y);
            else
                return std::string_view(x) < Text(y);
        });
    if (range.first == range.second)
        return std::nullopt;
    const std::uint16_t row = range.first->row;
    // Duplicate entries of one row still return that row; a text shared by two different rows
    // names none.
    if (std::any_of(range.first, range.second, [row](const Name& n) { return n.row != row; }))
        return std::nullopt;
    return row;
}

} // namespace nuklidor
