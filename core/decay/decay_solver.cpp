#include "decay_solver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace nuklidor {

namespace {

// A lower triangular matrix, row by row.
class Triangle {
public:
    explicit Triangle(std::size_t n) : n_(n), cells_(n * (n + 1) / 2, 0.0L) {}
    long double& operator()(std::size_t i, std::size_t j) { return cells_[i * (i + 1) / 2 + j]; }
    long double operator()(std::size_t i, std::size_t j) const {
        return cells_[i * (i + 1) / 2 + j];
    }
    std::size_t Size() const { return n_; }

private:
    std::size_t n_;
    std::vector<long double> cells_;
};

Triangle Product(const Triangle& a, const Triangle& b) {
    const std::size_t n = a.Size();
    Triangle c(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k <= i; ++k) {
            const long double aik = a(i, k);
            if (aik == 0)
                continue;
            for (std::size_t j = 0; j <= k; ++j)
                c(i, j) += aik * b(k, j);
        }
    return c;
}

// Taylor terms beyond the longest path: with every entry of the shifted
// step at most one half, the first term left out is below 10⁻²⁴ of the
// sum. A member k steps down the chain first appears in the k-th power,
// so the series must reach past the deepest member, however short the time.
constexpr int kTaylorTermsPastDepth = 22;

int LongestPath(const std::vector<std::vector<long double>>& rates) {
    std::vector<int> depth(rates.size(), 0);
    int longest = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (rates[i][j] > 0)
                depth[i] = std::max(depth[i], depth[j] + 1);
        longest = std::max(longest, depth[i]);
    }
    return longest;
}

} // namespace

std::vector<long double> AtomsAt(const std::vector<long double>& lambda,
                                 const std::vector<std::vector<long double>>& rates,
                                 const std::vector<long double>& initial, long double seconds) {
    const std::size_t n = lambda.size();
    if (seconds <= 0)
        return initial;
    long double fastest = 0;
    for (long double l : lambda)
        fastest = std::max(fastest, l);
    // Halve the time until the fastest decay moves at most half its atoms a step.
    int squarings = 0;
    long double step = seconds;
    while (fastest * step > 0.25L && squarings < 16000) {
        step /= 2;
        ++squarings;
    }
    const long double shift = fastest * step;
    Triangle b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b(i, i) = shift - lambda[i] * step;
        for (std::size_t j = 0; j < i; ++j)
            b(i, j) = rates[i][j] * step;
    }
    // exp(B) by Horner's scheme, every term non-negative.
    Triangle sum(n);
    for (std::size_t i = 0; i < n; ++i)
        sum(i, i) = 1;
    for (int k = LongestPath(rates) + kTaylorTermsPastDepth; k >= 1; --k) {
        Triangle next = Product(b, sum);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j <= i; ++j)
                next(i, j) /= k;
            next(i, i) += 1;
        }
        sum = std::move(next);
    }
    const long double factor = std::exp(-shift);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j)
            sum(i, j) *= factor;
    // Squaring would double a diagonal entry's relative error at every
    // step (and round 1 − 10⁻³⁸ to 1 for ²³⁸U): it is set anew from its
    // closed form each time instead.
    const auto setDiagonal = [&](long double span) {
        for (std::size_t i = 0; i < n; ++i)
            sum(i, i) = std::exp(-lambda[i] * span);
    };
    setDiagonal(step);
    for (int s = 0; s < squarings; ++s) {
        sum = Product(sum, sum);
        step *= 2;
        setDiagonal(step);
    }
    std::vector<long double> atoms(n, 0.0L);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j)
            atoms[i] += sum(i, j) * initial[j];
    return atoms;
}

std::vector<long double> AtomsAt(const DecayChain& chain, const std::vector<long double>& initial,
                                 long double seconds) {
    const std::size_t n = chain.members.size();
    std::vector<long double> lambda(n);
    std::vector<std::vector<long double>> rates(n, std::vector<long double>(n, 0.0L));
    for (std::size_t j = 0; j < n; ++j) {
        lambda[j] = chain.members[j].decayConstant;
        for (const ChainLink& link : chain.members[j].links)
            rates[link.to][j] += link.branch.share * lambda[j];
    }
    return AtomsAt(lambda, rates, initial, seconds);
}

} // namespace nuklidor
