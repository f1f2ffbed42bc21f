// Start-up cost of drawing the game's art, and of the painter's main operations.
#include <benchmark/benchmark.h>

#include "assets/art/art_catalogue.h"
#include "assets/art/stroke_font.h"
#include "platform/vector/painter.h"

namespace {

// Everything the game draws at start-up; the whole catalogue should stay well under 300 ms.
void BM_AllArt(benchmark::State& state) {
    for (auto _ : state)
        for (const ArtEntry& e : AllArt()) benchmark::DoNotOptimize(e.make().pixels.data());
}
BENCHMARK(BM_AllArt)->Unit(benchmark::kMillisecond);

// One picture at a time, to find the expensive ones.
void BM_OneArt(benchmark::State& state) {
    const ArtEntry& e = AllArt()[size_t(state.range(0))];
    state.SetLabel(e.name);
    for (auto _ : state) benchmark::DoNotOptimize(e.make().pixels.data());
}
BENCHMARK(BM_OneArt)->DenseRange(0, int(ArtId::Count) - 1)->Unit(benchmark::kMillisecond);

void BM_FillLargeGradient(benchmark::State& state) {
    engine::Image img(640, 1136);
    engine::Painter p(img);
    engine::Path rect = engine::Path().AddRoundRect(10, 10, 620, 1116, 40);
    engine::Paint paint = engine::Paint::Linear({0, 0}, {0, 1136}, engine::Color{0.1f, 0.1f, 0.4f, 0.9f},
                                                engine::Color{0.6f, 0.3f, 0.8f, 0.9f});
    for (auto _ : state) p.Fill(rect, paint);
}
BENCHMARK(BM_FillLargeGradient)->Unit(benchmark::kMillisecond);

void BM_StrokeText(benchmark::State& state) {
    engine::Image img(640, 200);
    engine::Painter p(img);
    engine::Path text = art::TextPath("PELLO 1234", {320, 100}, 100, 3);
    for (auto _ : state) p.Stroke(text, 24, engine::Paint::Solid(engine::Color::White()));
}
BENCHMARK(BM_StrokeText)->Unit(benchmark::kMillisecond);

void BM_BlurScreenMask(benchmark::State& state) {
    engine::Mask m(640, 1136, 0.5f);
    for (auto _ : state) engine::Blur(m, 8);
}
BENCHMARK(BM_BlurScreenMask)->Unit(benchmark::kMillisecond);

}  // namespace
