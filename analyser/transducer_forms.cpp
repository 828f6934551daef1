/*
 * Collects the letter-only words that an lttoolbox transducer file accepts, treating each of its
 * sections as a graph. A Section copies the arcs it can use, marks the states from which a final
 * state can be reached, then walks from the initial state and gathers the text spelt along each
 * path. All sections add to the same set, so a form found in two of them is kept once.
 */
#include "transducer_forms.h"

#include <lttoolbox/alphabet.h>
#include <lttoolbox/file_utils.h>
#include <lttoolbox/transducer.h>

#include <cstdio>
#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace quorvella {
namespace {

// Letters of the Latin-1 range and "_": a superset of what a query word,
// capitalised or not, is made of.
bool IsLetter(int c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

// Two bytes are enough because IsLetter admits nothing above 0xFF: 0xE7 becomes C3 A7.
void AppendUtf8(int c, std::string* text) {
  if (c < 0x80) {
    *text += static_cast<char>(c);
  } else {
    *text += static_cast<char>(0xC0 | (c >> 6));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

struct Arc {
  int input;  // 0: consumes nothing
  int target;
};

class Section {
 public:
  Section(Transducer& transducer, Alphabet& alphabet) {
    for (auto& [state, arcs] : transducer.getTransitions())
      for (auto& [label, target] : arcs) {
        // Only the input side counts. Symbols below zero, which are lttoolbox's tags, and
        // characters that are not letters lose their arc here, so no path goes through them.
        int input = alphabet.decode(label).first;
        if (input == 0 || (input > 0 && IsLetter(input)))
          arcs_[state].push_back(Arc{input, target.first});
      }
    for (auto& [state, weight] : transducer.getFinals()) finals_.insert(state);
    initial_ = transducer.getInitial();
    FindThoseThatCanEnd();
  }

  // False when a loop of such arcs can still end.
  bool Forms(std::set<std::string>* forms) {
    std::string form;
    return Walk(initial_, &form, forms);
  }

 private:
  // Works backwards from the final states. A state enters pending only when first marked, so
  // cycles come to an end.
  void FindThoseThatCanEnd() {
    std::map<int, std::vector<int>> sources;
    for (auto& [state, arcs] : arcs_)
      for (const Arc& arc : arcs) sources[arc.target].push_back(state);
    std::vector<int> pending(finals_.begin(), finals_.end());
    can_end_ = finals_;
    while (!pending.empty()) {
      int state = pending.back();
      pending.pop_back();
      for (int source : sources[state])
        if (can_end_.insert(source).second) pending.push_back(source);
    }
  }

  // Depth first, with form holding the text spelt so far: arcs 0 -a-> 1 -b-> 2, with 2 final,
  // insert "ab". Dead ends are left before the loop test, so a loop that cannot reach a final
  // state does no harm.
  bool Walk(int state, std::string* form, std::set<std::string>* forms) {
    if (!can_end_.count(state)) return true;
    if (!on_path_.insert(state).second) return false;
    if (finals_.count(state) && !form->empty()) forms->insert(*form);
    bool finite = true;
    for (const Arc& arc : arcs_[state]) {
      std::size_t size = form->size();
      if (arc.input != 0) AppendUtf8(arc.input, form);
      finite = Walk(arc.target, form, forms);
      form->resize(size);
      if (!finite) break;
    }
    // Other paths may pass through this state too, each with its own beginning.
    on_path_.erase(state);
    return finite;
  }

  std::map<int, std::vector<Arc>> arcs_;
  std::set<int> finals_, can_end_, on_path_;
  int initial_ = 0;
};

}  // namespace

bool TransducerLetterForms(const std::string& fst_path, std::set<std::string>* forms,
                           std::string* problem) {
  FILE* file = std::fopen(fst_path.c_str(), "rb");
  if (file == nullptr) {
    *problem = "não foi possível abrir " + fst_path;
    return false;
  }
  std::set<UChar32> letters;
  Alphabet alphabet;
  std::map<UString, Transducer> sections;
  try {
    readTransducerSet(file, letters, alphabet, sections);
  } catch (const std::exception& e) {
    std::fclose(file);
    *problem = fst_path + " danificado: " + e.what();
    return false;
  }
  std::fclose(file);
  for (auto& [name, transducer] : sections)
    if (!Section(transducer, alphabet).Forms(forms)) {
      *problem = fst_path + ": formas sem fim numa seção do transdutor";
      return false;
    }
  return true;
}

}  // namespace quorvella
