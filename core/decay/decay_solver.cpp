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

// exp(A·t) for the times asked: A's decay constants on the diagonal
// (negated) and feeding rates below it.
class ChainExponential {
public:
    ChainExponential(std::vector<long double> lambda, std::vector<std::vector<long double>> rates)
        : lambda_(std::move(lambda)), rates_(std::move(rates)),
          terms_(LongestPath(rates_) + kTaylorTermsPastDepth) {
        for (long double l : lambda_)
            fastest_ = std::max(fastest_, l);
        // The step: a power of two seconds over which the fastest member
        // loses at most a quarter of its atoms.
        if (fastest_ > 0)
            step_ = std::ldexp(1.0L, std::ilogb(0.25L / fastest_));
    }

    std::vector<long double> Apply(std::vector<long double> atoms, long double seconds) {
        if (seconds <= 0 || fastest_ == 0)
            return atoms;
        long double steps = std::floor(seconds / step_);
        atoms = ShortTime(atoms, seconds - steps * step_);
        // Each binary digit of the whole steps, highest first.
        while (steps >= 1) {
            const int k = std::ilogb(steps);
            atoms = Times(Power(static_cast<std::size_t>(k)), atoms);
            steps -= std::ldexp(1.0L, k);
        }
        return atoms;
    }

private:
    // exp(A·τ)·x for τ ≤ the step, by Taylor's series of the shifted,
    // non-negative A·τ + cI, Horner's scheme on the vector.
    std::vector<long double> ShortTime(const std::vector<long double>& x, long double tau) const {
        if (tau <= 0)
            return x;
        const std::size_t n = x.size();
        const long double shift = fastest_ * tau;
        std::vector<long double> y = x;
        for (int k = terms_; k >= 1; --k) {
            std::vector<long double> next(n, 0.0L);
            for (std::size_t i = 0; i < n; ++i) {
                long double sum = (shift - lambda_[i] * tau) * y[i];
                for (std::size_t j = 0; j < i; ++j)
                    sum += rates_[i][j] * tau * y[j];
                next[i] = x[i] + sum / k;
            }
            y = std::move(next);
        }
        const long double factor = std::exp(-shift);
        for (long double& v : y)
            v *= factor;
        return y;
    }

    static std::vector<long double> Times(const Triangle& m, const std::vector<long double>& x) {
        std::vector<long double> y(x.size(), 0.0L);
        for (std::size_t i = 0; i < x.size(); ++i)
            for (std::size_t j = 0; j <= i; ++j)
                y[i] += m(i, j) * x[j];
        return y;
    }

    // exp(A·2ᵏ·step), each the square of the one before.
    const Triangle& Power(std::size_t k) {
        const std::size_t n = lambda_.size();
        while (powers_.size() <= k) {
            Triangle next(n);
            if (powers_.empty()) {
                for (std::size_t j = 0; j < n; ++j) {
                    std::vector<long double> unit(n, 0.0L);
                    unit[j] = 1;
                    const std::vector<long double> column = ShortTime(unit, step_);
                    for (std::size_t i = j; i < n; ++i)
                        next(i, j) = column[i];
                }
            } else {
                next = Product(powers_.back(), powers_.back());
            }
            // Squaring would double a diagonal entry's relative error at every
            // step (and round 1 − 10⁻³⁸ to 1 for ²³⁸U): it is set anew from
            // its closed form instead.
            const long double span = std::ldexp(step_, static_cast<int>(powers_.size()));
            for (std::size_t i = 0; i < n; ++i)
                next(i, i) = std::exp(-lambda_[i] * span);
            powers_.push_back(std::move(next));
        }
        return powers_[k];
    }

    std::vector<long double> lambda_;
    std::vector<std::vector<long double>> rates_;
    int terms_;
    long double fastest_ = 0;
    long double step_ = 1;
    std::vector<Triangle> powers_;
};

ChainExponential ExponentialOf(const DecayChain& chain) {
    const std::size_t n = chain.members.size();
    std::vector<long double> lambda(n);
    std::vector<std::vector<long double>> rates(n, std::vector<long double>(n, 0.0L));
    for (std::size_t j = 0; j < n; ++j) {
        lambda[j] = chain.members[j].decayConstant;
        for (const ChainLink& link : chain.members[j].links)
            rates[link.to][j] += link.branch.share * lambda[j];
    }
    return ChainExponential(std::move(lambda), std::move(rates));
}

} // namespace

std::vector<long double> AtomsAt(const std::vector<long double>& lambda,
                                 const std::vector<std::vector<long double>>& rates,
                                 const std::vector<long double>& initial, long double seconds) {
    return ChainExponential(lambda, rates).Apply(initial, seconds);
}

std::vector<long double> AtomsAt(const DecayChain& chain, const std::vector<long double>& initial,
                                 long double seconds) {
    return ExponentialOf(chain).Apply(initial, seconds);
}

std::vector<std::vector<long double>> AtomsAtTimes(const DecayChain& chain,
                                                   const std::vector<long double>& initial,
                                                   const std::vector<long double>& seconds) {
    ChainExponential exponential = ExponentialOf(chain);
    std::vector<std::vector<long double>> atoms;
    for (long double t : seconds)
        atoms.push_back(exponential.Apply(initial, t));
    return atoms;
}

} // namespace nuklidor
