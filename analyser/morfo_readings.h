#pragma once
// The analyser's readings as the grammar sees them: the fields of the
// morfo/4 facts, morfo(Forma, Lema, Categoria, t(Genero, Numero, Pessoa, Tempo)).
#include <string>
#include <vector>

namespace quorvella {

// An empty field is left open: it becomes a fresh variable in the fact.
struct MorfoTraits {
  std::string genero;  // m, f, nt
  std::string numero;  // sg, pl
  std::string pessoa;  // 1, 2, 3 (an integer in the fact)
  std::string tempo;   // pri, ifi, pii, inf, ger, pp... (verbs only)
  bool operator==(const MorfoTraits&) const = default;
};

struct MorfoPart {
  std::string lema;       // CP1252, small letters
  std::string categoria;  // n, np, adj, adv, preadv, v, det, pro, p, num, ...
  MorfoTraits tracos;
  bool operator==(const MorfoPart&) const = default;
};

// One part for a plain word; several for a contraction ("do" = de + o),
// which becomes morfo(do, de+o, contr, [m(de, p, T1), m(o, det, T2)]).
struct MorfoReading {
  std::vector<MorfoPart> parts;
  bool operator==(const MorfoReading&) const = default;
};

// From UTF-8 readings "lemma<tag>..." ("a<pr>+o<det>..." for contractions).
// A participle of a full verb comes twice, as v (tempo pp) and as adj.
// Readings that map to the same fields are kept once.
std::vector<MorfoReading> ToMorfoReadings(const std::vector<std::string>& readings);

}  // namespace quorvella
