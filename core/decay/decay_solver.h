#pragma once

#include "decay_chain.h"

#include <vector>

namespace nuklidor {

// The atoms of every member at time t (seconds) from `initial` atoms per
// member, by the exponential of the chain's matrix.
//
// The matrix is lower triangular with −λ on its diagonal and the feeding
// rates b·λ below it: all it holds off the diagonal is non-negative. Shifted
// by a multiple of the identity over a step short enough, it is a
// non-negative matrix, so its Taylor series and the squarings that carry
// the step to t add only non-negative terms: no figure comes from a
// difference, each atom count keeps its relative precision however small
// it is (²⁰⁶Pb a day after ²³⁸U), and none can come out negative. Equal
// half-lives need no care. At t = 0 the atoms are the initial ones exactly.
std::vector<long double> AtomsAt(const DecayChain& chain, const std::vector<long double>& initial,
                                 long double seconds);

// The same at many times: the chain's ladder of exponentials over steps
// 2ᵏ·h (h short enough for the fastest member) is built once and each time
// is its binary digits, a product of a few of them with the vector, the
// part below h by its own Taylor series.
std::vector<std::vector<long double>> AtomsAtTimes(const DecayChain& chain,
                                                   const std::vector<long double>& initial,
                                                   const std::vector<long double>& seconds);

// The same for a matrix of decay constants given directly, for tests:
// rates[i][j] (j < i) the feeding rate from member j to i, lambda[i] the
// decay constant of i.
std::vector<long double> AtomsAt(const std::vector<long double>& lambda,
                                 const std::vector<std::vector<long double>>& rates,
                                 const std::vector<long double>& initial, long double seconds);

} // namespace nuklidor
