// The float and double steps below are written out one operation at a time in the order the results depend
// on; the target is compiled without floating-point contraction (no fused multiply-add).
#include "controls/ImageCorrection.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace controls::imaging {

namespace {

constexpr int kGrid = 17;
constexpr int kNodes = kGrid * kGrid * kGrid; // 4913

float Clamp255(float v) {
    return v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(static_cast<int>(Clamp255(v)));
}

// The input value of grid index k: 0, 16, ..., 240, and 255 for the last.
int GridValue(int k) {
    return k * 16 < 255 ? k * 16 : 255;
}

float ChannelFromHue(float h, float m1, float m2) {
    float d = static_cast<float>(std::fmod(static_cast<double>(h), 255.0));
    if (d < 0.0f)
        d += 255.0f;
    if (d < 42.5f) {
        const float product = (m2 - m1) * d;
        return static_cast<float>(static_cast<double>(product) / 42.5 + static_cast<double>(m1));
    }
    if (static_cast<double>(d) >= 42.5 && d < 127.5f)
        return m2;
    if (static_cast<double>(d) >= 127.5 && d < 170.0f) {
        const float rest = 170.0f - d;
        const float product = (m2 - m1) * rest;
        return static_cast<float>(static_cast<double>(product) / 42.5 + static_cast<double>(m1));
    }
    return m1;
}

// One node: the corrected R, G, B as floats, and a fourth lane so that a node is one 16-byte vector.
struct alignas(16) Node {
    float r, g, b, unused;
};

// The colour table: node (kR, kG, kB) at (kB * 17 + kG) * 17 + kR.
struct ColourTable {
    int inputChannels = 3;
    int outputChannels = 3;
    int gridPoints = kGrid;
    int nodeCount = kNodes;
    std::unique_ptr<Node[]> nodes;
};

constexpr int NodeIndex(int kR, int kG, int kB) {
    return (kB * kGrid + kG) * kGrid + kR;
}

void BuildNodes(ColourTable& table, const std::uint8_t (&combined)[256],
                const std::uint8_t (&saturation)[256]) {
    for (int kB = 0; kB < kGrid; ++kB) {
        for (int kG = 0; kG < kGrid; ++kG) {
            for (int kR = 0; kR < kGrid; ++kR) {
                const Rgb in{combined[GridValue(kR)], combined[GridValue(kG)], combined[GridValue(kB)]};
                Hls hls = RgbToHls(in);
                hls.saturation = saturation[hls.saturation];
                const Rgb out = HlsToRgb(hls);
                table.nodes[NodeIndex(kR, kG, kB)] = Node{
                    static_cast<float>(out.r), static_cast<float>(out.g), static_cast<float>(out.b), 0.0f};
            }
        }
    }
}

// How one cell is walked for the fractions of a pixel (its low four bits per channel): the node offsets of
// the corners V1 and V2 from the base corner V0, and the weights of V1, V2 and V3. The axes are stepped in
// order of decreasing fraction, ties as the decision tree has them. The same for every picture.
struct CellWalk {
    int step1, step2;
    float w1, w2, w3;
};

CellWalk MakeCellWalk(int lowR, int lowG, int lowB) {
    const float f[3] = {static_cast<float>(lowR) * 0.0625f, static_cast<float>(lowG) * 0.0625f,
                        static_cast<float>(lowB) * 0.0625f};
    const float fR = f[0], fG = f[1], fB = f[2];
    int order[3];
    if (fR >= fB && fG >= fB) {
        if (fR >= fG)
            order[0] = 0, order[1] = 1, order[2] = 2;
        else
            order[0] = 1, order[1] = 0, order[2] = 2;
    } else if (fR >= fB) {
        order[0] = 0, order[1] = 2, order[2] = 1;
    } else if (fG >= fB) {
        order[0] = 1, order[1] = 2, order[2] = 0;
    } else if (fR >= fG) {
        order[0] = 2, order[1] = 0, order[2] = 1;
    } else {
        order[0] = 2, order[1] = 1, order[2] = 0;
    }
    constexpr int kAxisStep[3] = {1, kGrid, kGrid * kGrid};
    return CellWalk{kAxisStep[order[0]], kAxisStep[order[0]] + kAxisStep[order[1]], f[order[0]] - f[order[1]],
                    f[order[1]] - f[order[2]], f[order[2]]};
}

// Indexed by lowR << 8 | lowG << 4 | lowB.
struct CellWalks {
    CellWalk walks[4096];
    CellWalks() {
        for (int i = 0; i < 4096; ++i)
            walks[i] = MakeCellWalk(i >> 8, (i >> 4) & 15, i & 15);
    }
};

const CellWalks& GetCellWalks() {
    static const CellWalks walks;
    return walks;
}

constexpr int kOppositeCorner = 1 + kGrid + kGrid * kGrid;

// For each channel: v = (V1 - V0) * w1 + V0; v = v + (V2 - V0) * w2; v = v + (V3 - V0) * w3, each operation
// rounded to float in this order, then truncated (v lies in 0..255). The vector form does the same IEEE
// single-precision operations on all channels at once.
void Lookup(const Node* nodes, const CellWalks& walks, const std::uint8_t* in, std::uint8_t* out) {
    const int r = in[0], g = in[1], b = in[2];
    const Node* v0 = nodes + NodeIndex(r >> 4, g >> 4, b >> 4);
    const CellWalk& walk = walks.walks[((r & 15) << 8) | ((g & 15) << 4) | (b & 15)];
    const Node* v1 = v0 + walk.step1;
    const Node* v2 = v0 + walk.step2;
    const Node* v3 = v0 + kOppositeCorner;
#if defined(__SSE2__)
    const __m128 base = _mm_load_ps(&v0->r);
    __m128 v = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(_mm_load_ps(&v1->r), base), _mm_set1_ps(walk.w1)), base);
    v = _mm_add_ps(v, _mm_mul_ps(_mm_sub_ps(_mm_load_ps(&v2->r), base), _mm_set1_ps(walk.w2)));
    v = _mm_add_ps(v, _mm_mul_ps(_mm_sub_ps(_mm_load_ps(&v3->r), base), _mm_set1_ps(walk.w3)));
    alignas(16) std::int32_t bytes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes), _mm_cvttps_epi32(v));
    out[0] = static_cast<std::uint8_t>(bytes[0]);
    out[1] = static_cast<std::uint8_t>(bytes[1]);
    out[2] = static_cast<std::uint8_t>(bytes[2]);
#else
    const float* p0 = &v0->r;
    const float* p1 = &v1->r;
    const float* p2 = &v2->r;
    const float* p3 = &v3->r;
    for (int channel = 0; channel < 3; ++channel) {
        float v = (p1[channel] - p0[channel]) * walk.w1 + p0[channel];
        v = v + (p2[channel] - p0[channel]) * walk.w2;
        v = v + (p3[channel] - p0[channel]) * walk.w3;
        out[channel] = static_cast<std::uint8_t>(static_cast<int>(v));
    }
#endif
}

} // namespace

void BuildLevelCurve(int b, std::uint8_t (&curve)[256]) {
    b = b < -100 ? -100 : (b > 100 ? 100 : b);
    const double k = 255.0 / static_cast<double>(255 - b);
    const double offset = -static_cast<double>(b) * k;
    for (int i = 0; i < 256; ++i) {
        double v = static_cast<double>(i) * k + offset;
        if (v < 0.0)
            v = 0.0;
        else if (v > 255.0)
            v = 255.0;
        curve[i] = static_cast<std::uint8_t>(static_cast<int>(v + 0.5));
    }
}

void BuildThreePointCurve(int p, bool toneCurve, std::uint8_t (&curve)[256]) {
    float pf = static_cast<float>(p);
    pf = pf < -100.0f ? -100.0f : (pf > 100.0f ? 100.0f : pf);
    float m = pf + 128.0f;
    if (toneCurve)
        m = m < -255.0f ? -255.0f : (m > 255.0f ? 255.0f : m);
    const float x0 = 0.0f, y0 = 0.0f, x1 = 128.0f, y1 = m, x2 = 255.0f, y2 = 255.0f;
    const float c0 = y0;
    const float c1 = (y1 - y0) / (x1 - x0);
    const float slope2 = (y2 - y1) / (x2 - x1);
    const float c2 = (slope2 - c1) / (x2 - x0);
    for (int t = 0; t < 256; ++t) {
        const float tf = static_cast<float>(t);
        float r = c2;
        r = (tf - x1) * r + c1;
        r = (tf - x0) * r + c0;
        r = Clamp255(r);
        curve[t] = static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(r) + 0.5));
    }
}

Hls RgbToHls(Rgb rgb) {
    const float r = rgb.r, g = rgb.g, b = rgb.b;
    float max = r >= g ? r : g;
    if (b > max)
        max = b;
    float min = r <= g ? r : g;
    if (b < min)
        min = b;
    const float diff = max - min;
    const float sum = max + min;
    float hue = 0.0f;
    float saturation = 0.0f;
    if (diff != 0.0f) {
        if (r == max)
            hue = (g - b) / diff;
        else if (g == max)
            hue = (b - r) / diff + 2.0f;
        else
            hue = (r - g) / diff + 4.0f;
        hue = hue * 42.5f;
        if (hue < 0.0f)
            hue += 255.0f;
        saturation = sum - 255.0f <= 0.0f ? diff / sum : diff / (510.0f - sum);
        saturation = saturation * 255.0f;
    }
    const float lightness = sum * 0.5f;
    return Hls{ToByte(hue), ToByte(lightness), ToByte(saturation)};
}

Rgb HlsToRgb(Hls hls) {
    float h = static_cast<float>(std::fmod(static_cast<double>(hls.hue), 255.0));
    if (h < 0.0f)
        h += 255.0f;
    const float l = Clamp255(static_cast<float>(hls.lightness));
    float s = Clamp255(static_cast<float>(hls.saturation));
    s = s / 255.0f;
    const float l2 = static_cast<float>(static_cast<double>(l) / 127.5);
    const float oneMinusS = 1.0f - s;
    float m1, m2;
    if (l <= 127.5f) {
        m1 = static_cast<float>(static_cast<double>(oneMinusS) * (static_cast<double>(l2) * 0.5));
        m2 = l2 - m1;
    } else {
        m2 = static_cast<float>(static_cast<double>(oneMinusS) * (static_cast<double>(l2) * 0.5) +
                                static_cast<double>(s));
        m1 = l2 - m2;
    }
    const float r = ChannelFromHue(h + 85.0f, m1, m2) * 255.0f;
    const float g = ChannelFromHue(h, m1, m2) * 255.0f;
    const float b = ChannelFromHue(h - 85.0f, m1, m2) * 255.0f;
    return Rgb{ToByte(r), ToByte(g), ToByte(b)};
}

} // namespace controls::imaging

MORVEK_LIBRARY_EXPORT int QVeVUDCorrectImage(unsigned char* destination, const unsigned char* source,
                                             int width, int height, int a, int b, int c) {
    using namespace controls::imaging;
    if (destination == nullptr || source == nullptr || width <= 0 || height <= 0)
        return kCorrectImageBadArgument;
    // The byte count is refused, not wrapped, when it does not fit a 32-bit signed count (asked without a
    // product that could itself overflow: width and height may each be up to INT_MAX).
    if (height > INT_MAX / 3 / width)
        return kCorrectImageBadArgument;
    const auto count = 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::memmove(destination, source, count);
    if (a < -100 || a > 100 || b < -100 || b > 100 || c < -100 || c > 100)
        return kCorrectImageBadArgument;
    if (a == 0 && b == 0 && c == 0)
        return kCorrectImageOk;

    ColourTable table;
    table.nodes.reset(new (std::nothrow) Node[kNodes]());
    if (!table.nodes)
        return kCorrectImageNoMemory;
    std::uint8_t level[256], tone[256], combined[256], saturation[256];
    BuildLevelCurve(b, level);
    BuildThreePointCurve(a, true, tone);
    for (int i = 0; i < 256; ++i)
        combined[i] = tone[level[i]];
    BuildThreePointCurve(c, false, saturation);
    BuildNodes(table, combined, saturation);

    // Each pixel is read before it is written: the destination may be the source itself.
    const CellWalks& walks = GetCellWalks();
    const Node* nodes = table.nodes.get();
    for (std::size_t i = 0; i < count; i += 3)
        Lookup(nodes, walks, source + i, destination + i);
    return kCorrectImageOk;
}
