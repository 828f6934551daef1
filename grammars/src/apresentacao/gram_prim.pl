% =====================================================================
% gram_prim.pl - gramática base do português do Brasil (Quorvella)
%
% Uma gramática larga e plana: cobre as orações do dia a dia (sujeito,
% verbo, objeto, objeto indireto com "a" ou "para", SPs, verbos de
% ligação com predicativo, negação, advérbios, pronomes, nomes próprios)
% e verifica a concordância de gênero e número no sintagma nominal e de
% número e pessoa entre sujeito e verbo. Cada sintagma põe as suas
% partes lado a lado, sem níveis intermediários; as variantes mostram
% outras estruturas de um tipo de sintagma.
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório.
% =====================================================================
