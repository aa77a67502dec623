// Fuzzes the reader of processes and the ledger: any bytes, as a paste can
// bring them, are read, balanced and worded without a fault, and what comes
// out keeps its promises.
//
// Checked for every input: a text either gives a ledger or says why not, in
// both languages; a ledger's process balances A and charge; its Q from the
// masses is the sum of its own lines; its uncertainties are non-negative
// decimals that concise notation takes; valid UTF-8 in gives valid UTF-8
// out.

#include "concise_uncertainty.h"
#include "reaction_ledger.h"
#include "reaction_texts.h"

#include "typed_text_folding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "reaction reader: %s (input of %zu bytes)\n", what, input.size());
    std::abort();
}

void CheckLedger(std::string_view input, const nuklidor::ReactionLedger& ledger) {
    using namespace nuklidor;
    const bool difference = ledger.process.form == ProcessForm::MassDifference;
    if (!difference) {
        int a = 0, charge = 0;
        for (const ProcessTerm& term : ledger.process.left)
            a += MassNumberOf(term), charge += ChargeOf(term);
        for (const ProcessTerm& term : ledger.process.right)
            a -= MassNumberOf(term), charge -= ChargeOf(term);
        if (a != 0 || charge != 0)
            Fail("an unbalanced process was booked", input);
        Decimal sum;
        for (const LedgerTerm& term : ledger.terms)
            sum = sum + term.massExcess.value * (term.sign * term.count);
        sum = sum + TableDecimal(kTwoElectronRestEnergy) * ledger.positronPairs;
        if (!IsZero(sum - ledger.fromMasses.value))
            Fail("Q is not the sum of the ledger's lines", input);
    }
    for (const ExactFigure* figure : {&ledger.q, &ledger.fromMasses}) {
        if (IsNegative(figure->uncertainty))
            Fail("a negative uncertainty", input);
        if (ConciseFigure(figure->value, figure->uncertainty).empty())
            Fail("a figure concise notation cannot write", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const nuklidor::LedgerResult result = nuklidor::LedgerOfText(input);
    if (result.ledger) {
        CheckLedger(input, *result.ledger);
    } else if (result.report.problem == nuklidor::ProcessProblem::None) {
        Fail("neither a ledger nor a problem", input);
    }
    for (const bool chinese : {true, false}) {
        const nuklidor::ReactionSheet sheet = nuklidor::BuildReactionSheet(input, chinese);
        if (sheet.balanced != result.ledger.has_value())
            Fail("the sheet and the ledger disagree", input);
        const std::string block = nuklidor::ReactionSheetBlock(sheet);
        if (block.empty())
            Fail("an empty sheet", input);
        if (nuklidor::IsUtf8(input) && !nuklidor::IsUtf8(block))
            Fail("valid UTF-8 in, broken UTF-8 out", input);
    }
    return 0;
}
