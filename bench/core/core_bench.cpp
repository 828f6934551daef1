// Highlighting and tree layout of analyser answers of 1 KiB, 64 KiB and 1 MiB,
// the fast highlighting against the stepwise one; the classic tree layout of
// parses of 200 to 200,000 nodes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "answer_tree.h"
#include "classic_tree_layout.h"
#include "highlight.h"
#include "highlight_reference.h"
#include "random_answer.h"
#include "rich_text.h"
#include "tree_layout.h"

namespace {

using quorvella::RichText;

// Answers as the analyser writes them, one parse a line.
const char* const kAnswers[] = {
    "s,[sn,[det,[o] n,[menino]] sv,[v,[comeu] sn,[det,[a] n,[ma\xE7\xE3]]]]",
    "s,[sn,[det,[o] n_bar,[n,[bolo]] sp,[p,[de] sn,[n,[chocolate]]]] sv,[v,[caiu]]]",
    "s,[sn,[pro,[ela]] sv,[vl,[\xE9] sadj,[adj,[inteligente]]]]",
    "s,[sn,[det,[o] n,[menino]] sv,[v_bar,[v,[deu] sn,[det,[o] n,[livro]]] sp,[p,[a] sn,[det,[a] n,[menina]]]]]",
    "s,[sadv,[adv_bar,[adv,[ontem]]] sn,[det,[o] n_bar,[n,[gato] sadj,[adj_bar,[adj,[preto]]]]] sv,[v,[dormiu]]]",
};

std::string AnswerText(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) {
    text += kAnswers[i % std::size(kAnswers)];
    text += "\r\n";
  }
  return text;
}

RichText PolledView(std::size_t size) {
  RichText view;
  view.SetLinesText(AnswerText(size));
  view.SetSelStart(0);
  view.SetSelLength(1);
  return view;
}

template <void (*Highlight)(RichText&)>
void BM_Highlight(benchmark::State& state) {
  const RichText entry = PolledView(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    RichText view = entry;
    state.ResumeTiming();
    Highlight(view);
    benchmark::DoNotOptimize(view.Length());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_LayoutTree(benchmark::State& state) {
  RichText view = PolledView(static_cast<std::size_t>(state.range(0)));
  quorvella::HighlightConstituents(view);
  const std::string text = view.LinesText();
  for (auto _ : state) {
    auto commands = quorvella::LayoutTree(text);
    benchmark::DoNotOptimize(commands.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The classic layout of one parse of state.range(0) nodes, box widths given.
void BM_ClassicLayout(benchmark::State& state) {
  const std::size_t nodes = static_cast<std::size_t>(state.range(0));
  const quorvella::AnswerTrees answer =
      quorvella::ReadAnswerTrees(std::string_view(quorvella::testing::RandomAnswer(2024, nodes)));
  const quorvella::ParseTree& tree = answer.parses.at(0);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> width(10, 90);
  std::vector<double> widths(tree.nodes.size());
  for (double& w : widths) w = width(rng);
  for (auto _ : state) {
    auto layout = quorvella::LayoutClassicTree(tree, widths);
    benchmark::DoNotOptimize(layout.boxes.data());
  }
  state.counters["nodes"] = static_cast<double>(tree.nodes.size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

constexpr int64_t kKiB = 1024;

BENCHMARK(BM_Highlight<quorvella::HighlightConstituents>)
    ->Name("Highlight/fast")
    ->Arg(kKiB)->Arg(64 * kKiB)->Arg(1024 * kKiB)
    ->Unit(benchmark::kMicrosecond);
// The stepwise form is quadratic: 1 MiB would take hours, so it stops at 64 KiB.
BENCHMARK(BM_Highlight<quorvella::reference::HighlightConstituentsStepwise>)
    ->Name("Highlight/stepwise")
    ->Arg(kKiB)->Arg(16 * kKiB)->Arg(64 * kKiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutTree)->Arg(kKiB)->Arg(64 * kKiB)->Arg(1024 * kKiB)->Unit(benchmark::kMicrosecond);
// The goal: 2,000 nodes in 10 ms or less, and time growing in step with the nodes.
BENCHMARK(BM_ClassicLayout)->Arg(200)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
