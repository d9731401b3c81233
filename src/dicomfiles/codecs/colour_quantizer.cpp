/*
 * Reduces a picture of three bytes per pixel to a palette by training a row of neurons on sampled
 * pixels, then gives each pixel the index of the nearest neuron. The order of calls matters.
 * Learning relies on a neuron's place being its index and finally drops the fraction bits, which
 * storing the palette and searching require. Building the search index then sorts the neurons,
 * after which only their index field still names the palette entry.
 */
#include "dicomfiles/codecs/colour_quantizer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace odentra {
namespace {

// The network learns in fixed point: these are the fraction bits and units of its quantities.
constexpr int kColourShift = 4;
// The radius carries fraction bits so that it can shrink by less than one neuron at a time.
constexpr int kRadiusShift = 6;
constexpr int kFrequencyOne = 1 << 16;
// Turns a bias into colour units: 65536 becomes 16, which is one colour level with its four
// fraction bits.
constexpr int kBiasToColourShift = 12;
constexpr int kForgettingShift = 10;
constexpr int kAlphaOne = 1024;
constexpr int kFalloffOne = 256;

constexpr int kLearningCycles = 100;
constexpr int kDecay = 30;
constexpr int kGreen = 1;

using Colour = std::array<int, 3>;

struct Neuron {
    Colour colour;
    // The palette entry, which stays the same when BuildIndex moves the neuron.
    int index;
    int frequency;
    int bias;
};

int Distance(const Colour& a, const Colour& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

Colour PixelAt(ByteSpan pixels, size_t offset, int shift) {
    return {pixels[offset] << shift, pixels[offset + 1] << shift, pixels[offset + 2] << shift};
}

// A prime number of pixels that does not divide the picture, so that the samples spread over it.
size_t SamplingStep(size_t length) {
    // Stepping by whole pixels, with a count that shares no factor with the picture's, visits all
    // pixels before repeating one. A picture of 499 pixels has 1497 bytes, so 499 is passed over
    // and 491 is taken.
    for (const size_t prime : {499U, 491U, 487U}) {
        if (length % prime != 0) return 3 * prime;
    }
    // Left for an empty picture or a length divisible by all three primes.
    return size_t{3} * 503;
}

class Network {
public:
    explicit Network(int size) : size_(size) {
        for (int i = 0; i < size; ++i) {
            // The neurons start as evenly spaced greys: with four of them, levels 0, 64, 128 and
            // 192.
            const int grey = (i << (8 + kColourShift)) / size;
            neurons_.push_back({{grey, grey, grey}, i, kFrequencyOne / size, 0});
        }
    }

    void Learn(ByteSpan pixels, int sampling) {
        const size_t samples = pixels.size() / (3 * static_cast<size_t>(sampling));
        // At least 1, because it is a divisor below even when there are fewer than 100 samples.
        const size_t interval = std::max<size_t>(1, samples / kLearningCycles);
        const size_t step = SamplingStep(pixels.size());
        int alpha = kAlphaOne;
        int radius = (size_ / 8) << kRadiusShift;
        size_t position = 0;
        for (size_t done = 1; done <= samples; ++done) {
            const Colour colour = PixelAt(pixels, position, kColourShift);
            PullTowards(colour, Contest(colour), alpha, radius >> kRadiusShift);
            // The length is a multiple of three, as is the step, so wrapping round still lands on
            // the first byte of a pixel.
            position = (position + step) % pixels.size();
            if (done % interval == 0) {
                // Both values fall about 100 times, so early samples arrange the whole network and
                // late ones refine it. With sampling 1, alpha goes from 1024 to 990; a larger
                // sampling slows its fall.
                alpha -= alpha / (kDecay + (sampling - 1) / 3);
                radius -= radius / kDecay;
            }
        }
        for (Neuron& neuron : neurons_) {
            for (int& component : neuron.colour) component >>= kColourShift;
        }
    }

    void StoreColours(QuantizedImage& image) const {
        for (const Neuron& neuron : neurons_) {
            std::ranges::transform(neuron.colour, image.colourMap[neuron.index].begin(),
                                   [](int component) { return static_cast<uint8_t>(component); });
        }
    }

    // Sorts the neurons by green and notes, for each green, where a search should start.
    void BuildIndex() {
        int previousGreen = 0;
        int runStart = 0;
        for (int i = 0; i < size_; ++i) {
            // One step of a selection sort: the lowest green among the remaining neurons moves to
            // place i.
            const auto rest = neurons_.begin() + i;
            std::iter_swap(rest, std::min_element(rest, neurons_.end(), [](auto& a, auto& b) {
                               return a.colour[kGreen] < b.colour[kGreen];
                           }));
            const int green = rest->colour[kGreen];
            if (green == previousGreen) continue;
            // A run of equal greens is entered at its middle. For sorted greens 10, 10, 10, 40,
            // green 10 starts at place 1, and greens 11 to 39 start at place 3, the first neuron
            // above them.
            startByGreen_[previousGreen] = (runStart + i) / 2;
            std::fill(startByGreen_.begin() + previousGreen + 1, startByGreen_.begin() + green, i);
            previousGreen = green;
            runStart = i;
        }
        // The loop closes a run when the next one begins, so the last run is closed here.
        startByGreen_[previousGreen] = (runStart + size_ - 1) / 2;
        std::fill(startByGreen_.begin() + previousGreen + 1, startByGreen_.end(), size_ - 1);
    }

    uint8_t Nearest(const Colour& colour) const {
        int bestDistance = INT_MAX;
        int best = 0;
        // False once green alone is too far away for this direction to hold anything better.
        const auto consider = [&](const Neuron& neuron, int direction) {
            // Distance is a sum that includes the green difference, so it is never smaller than
            // that difference. As the neurons are sorted by green, those further on in this
            // direction cannot be nearer either.
            if (direction * (neuron.colour[kGreen] - colour[kGreen]) >= bestDistance) return false;
            if (const int distance = Distance(neuron.colour, colour); distance < bestDistance) {
                bestDistance = distance;
                best = neuron.index;
            }
            return true;
        };
        // The colour must come without fraction bits, since its green is an index into 256
        // entries.
        int up = startByGreen_[colour[kGreen]];
        int down = up - 1;
        while (up < size_ || down >= 0) {
            // Setting a cursor past its end closes that direction while the other may continue.
            if (up < size_) up = consider(neurons_[up], 1) ? up + 1 : size_;
            if (down >= 0) down = consider(neurons_[down], -1) ? down - 1 : -1;
        }
        return static_cast<uint8_t>(best);
    }

private:
    // The nearest neuron, with a bias in favour of those that seldom win.
    int Contest(const Colour& colour) {
        int nearest = 0;
        int nearestDistance = INT_MAX;
        int winner = 0;
        int winnerDistance = INT_MAX;
        for (Neuron& neuron : neurons_) {
            const int distance = Distance(neuron.colour, colour);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = neuron.index;
            }
            // A neuron that has just been nearest carries a lower bias: -65536 adds 16 to its
            // distance, so its rivals win more easily.
            const int biased = distance - (neuron.bias >> kBiasToColourShift);
            if (biased < winnerDistance) {
                winnerDistance = biased;
                winner = neuron.index;
            }
            const int forgotten = neuron.frequency >> kForgettingShift;
            neuron.frequency -= forgotten;
            // Frequency times 1024 plus bias stays constant for a neuron, here and in the reward
            // below, so the bias reflects how far its frequency has drifted.
            neuron.bias += forgotten << kForgettingShift;
        }
        // The reward goes to the truly nearest neuron, whereas the biased winner is the one
        // returned to be moved. Indexing by nearest holds only before BuildIndex sorts.
        neurons_[nearest].frequency += kFrequencyOne >> kForgettingShift;
        neurons_[nearest].bias -= kFrequencyOne;
        return winner;
    }

    void PullTowards(const Colour& colour, int winner, int alpha, int radius) {
        const auto pull = [&](int i, int amount, int whole) {
            // The neighbourhood may reach beyond either end of the row.
            if (i < 0 || i >= size_) return;
            for (size_t c = 0; c < colour.size(); ++c) {
                neurons_[i].colour[c] -= amount * (neurons_[i].colour[c] - colour[c]) / whole;
            }
        };
        pull(winner, alpha, kAlphaOne);
        const int square = radius * radius;
        // The pull weakens with distance along the row: at radius 32, a neuron 16 places away gets
        // 192/256 of alpha. With radius 0 or 1 the loop does not run, so square is never a zero
        // divisor.
        for (int apart = 1; apart < radius; ++apart) {
            const int power = alpha * ((square - apart * apart) * kFalloffOne / square);
            pull(winner + apart, power, kAlphaOne * kFalloffOne);
            pull(winner - apart, power, kAlphaOne * kFalloffOne);
        }
    }

    int size_;
    std::vector<Neuron> neurons_;
    std::array<int, 256> startByGreen_{};
};

}  // namespace

QuantizedImage QuantizeToPalette(ByteSpan pixels, int colours, int sampling) {
    QuantizedImage image;
    // One or two bytes after the last whole pixel are ignored, and Learn gets the picture without
    // them.
    image.indices.resize(pixels.size() / 3);

    Network network(std::clamp(colours, 1, kQuantizerColours));
    network.Learn(pixels.first(3 * image.indices.size()), std::max(1, sampling));
    network.StoreColours(image);
    network.BuildIndex();
    for (size_t i = 0; i < image.indices.size(); ++i) {
        // No shift, because the learned colours have lost their fraction bits by now.
        image.indices[i] = network.Nearest(PixelAt(pixels, 3 * i, 0));
    }
    return image;
}

}  // namespace odentra
