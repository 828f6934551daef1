/*
 * Turns the analyser's tagged strings into the fields of the grammar's facts. ToMorfoReadings cuts
 * a reading into its joined words, cuts each word into lemma and tags, and sorts the tags into a
 * category and traits. One piece that cannot be used drops its whole reading, while the other
 * readings go on. Results keep the order in which they were first met, and no state lasts between
 * calls.
 */
#include "morfo_readings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cp1252.h"
#include "query.h"

namespace quorvella {
namespace {

constexpr std::array<std::string_view, 16> kVerbForms = {
    "pri", "pii", "ifi", "pis", "prs", "fti", "fts", "cni",
    "imp", "pmp", "inf", "infps", "ger", "pp", "pprs", "pip"};

// A tag without a case here is its own category, so "adv" stays "adv".
std::string CategoryOf(std::string_view tag) {
  if (tag == "vblex" || tag == "vbser" || tag == "vbhaver" || tag == "vbmod") return "v";
  if (tag == "detnt") return "det";
  if (tag == "prn") return "pro";
  if (tag == "pr") return "p";
  return std::string(tag);
}

// "lemma<t1><t2>" -> lemma (escapes removed) and tags.
void SplitPart(std::string_view text, std::string* lemma, std::vector<std::string>* tags) {
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '<'; ++i) {
    // The character after a backslash is taken literally, so a\<b<n> gives the lemma a<b and the
    // tag n.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    *lemma += text[i];
  }
  while (i < text.size()) {
    std::size_t close = text.find('>', i);
    // An unclosed tag ends the scan; the tags before it are kept.
    if (close == std::string_view::npos) break;
    tags->emplace_back(text.substr(i + 1, close - i - 1));
    i = close + 1;
  }
}

// Splits a reading at the "+" that joins the words of a contraction.
std::vector<std::string_view> ContractedParts(std::string_view reading) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < reading.size(); ++i) {
    // Skipping the escaped character keeps it from being taken for a join. A plain "+" joins only
    // right after ">": "de<pr>+o<det>" is cut at index 6, while "a+b<n>" stays whole.
    if (reading[i] == '\\') {
      ++i;
    } else if (reading[i] == '+' && i > 0 && reading[i - 1] == '>') {
      parts.push_back(reading.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(reading.substr(start));
  return parts;
}

bool ToPart(std::string_view text, MorfoPart* part, bool* participle) {
  std::string lemma;
  std::vector<std::string> tags;
  SplitPart(text, &lemma, &tags);
  if (lemma.empty() || tags.empty()) return false;
  part->lema = LowerCase(Utf8ToCp1252(lemma));
  part->categoria = CategoryOf(tags[0]);
  bool verb = part->categoria == "v";
  *participle = false;
  // The first tag has already given the category, so traits start at the second.
  for (std::size_t i = 1; i < tags.size(); ++i) {
    const std::string& tag = tags[i];
    if (tag == "m" || tag == "f" || tag == "nt") {
      part->tracos.genero = tag;
    } else if (tag == "sg" || tag == "pl") {
      part->tracos.numero = tag;
    } else if (tag == "p1" || tag == "p2" || tag == "p3") {
      part->tracos.pessoa = tag.substr(1);
    } else if (verb && std::find(kVerbForms.begin(), kVerbForms.end(), tag) != kVerbForms.end()) {
      part->tracos.tempo = tag;
      if (tag == "pp" && tags[0] == "vblex") *participle = true;
    }
  }
  if (tags[0] == "detnt" && part->tracos.genero.empty()) part->tracos.genero = "nt";
  return true;
}

void AddOnce(std::vector<MorfoReading>& readings, MorfoReading reading) {
  if (std::find(readings.begin(), readings.end(), reading) == readings.end())
    readings.push_back(std::move(reading));
}

}  // namespace

std::vector<MorfoReading> ToMorfoReadings(const std::vector<std::string>& readings) {
  std::vector<MorfoReading> result;
  for (const std::string& text : readings) {
    MorfoReading reading;
    bool participle = false;
    bool valid = true;
    for (std::string_view piece : ContractedParts(text)) {
      MorfoPart part;
      bool part_participle = false;
      if (!ToPart(piece, &part, &part_participle)) {
        valid = false;
        break;
      }
      participle = participle || part_participle;
      reading.parts.push_back(std::move(part));
    }
    if (!valid) continue;
    bool single = reading.parts.size() == 1;
    if (single && participle) {
      // Copied before the move below empties the reading. A participle inside a contraction does
      // not come here and stays a verb only.
      MorfoReading adjective = reading;
      adjective.parts[0].categoria = "adj";
      adjective.parts[0].tracos.tempo.clear();
      AddOnce(result, std::move(reading));
      AddOnce(result, std::move(adjective));
    } else {
      AddOnce(result, std::move(reading));
    }
  }
  return result;
}

}  // namespace quorvella
