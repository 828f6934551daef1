% =====================================================================
% gram_sn02.pl - variante do sintagma nominal: sequências de
% determinantes (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): uma sequência de
% determinantes forma um constituinte det, e cada palavra dela tem o
% rótulo do seu lugar: predeterm (o predeterminante "todo" ou "ambos"),
% det (o determinante central: artigo, demonstrativo, quantificador, ou o
% possessivo sem artigo) e posdeterm (os pós-determinantes: o possessivo
% depois do artigo, o numeral, "outro"). Na base, cada determinante é um
% det solto, filho direto do SN. As sequências aceitas são as mesmas.
%
% Por quê: os determinantes não são todos iguais. Há uma ordem fixa
% (predeterminante, determinante, pós-determinantes: "todos os meus dois
% irmãos", nunca "os todos dois meus irmãos"), e juntos eles fazem um
% papel só, o de determinar o nome. Um determinante sozinho continua a
% ser det, como na base.
%
% Frases que mudam de análise:
%   "todos os alunos chegaram"
%       base:     sn,[det,[todos] det,[os] n,[alunos]]
%       variante: sn,[det,[predeterm,[todos] det,[os]] n,[alunos]]
%   "o meu irmão trabalha"
%       base:     sn,[det,[o] det,[meu] n,[irmão]]
%       variante: sn,[det,[det,[o] posdeterm,[meu]] n,[irmão]]
%   "esses dois livros são meus"
%       base:     sn,[det,[esses] det,[dois] n,[livros]]
%       variante: sn,[det,[det,[esses] posdeterm,[dois]] n,[livros]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sn.pl trocada por
% sn_determinantes.pl.
% =====================================================================
