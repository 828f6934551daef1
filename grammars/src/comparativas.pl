% =====================================================================
% COMPARAÇÃO DE NOMES
%
% comparacao_nominal(SN0, SN)//: depois de um SN com "mais", "menos" ou
% "tanto", o segundo termo da comparação entra no SN, como no SADJ
% ("mais alta que a irmã", sadj_comum.pl) e no SADV ("mais rápido que
% eu", sadv_comum.pl).
%
%   "ele tem mais dinheiro do que eu"
%       -> sn,[det,[mais] n,[dinheiro] conj,[do que] sn,[pro,[eu]]]
%   "ela tem tantos livros quanto eu"
%       -> sn,[det,[tantos] n,[livros] conj,[quanto] sn,[pro,[eu]]]
% =====================================================================

comparacao_nominal(SN, SN) -->
    [].
comparacao_nominal(SN0, SN) -->
    { SN0 =.. [Rotulo, det(Quantificador)|Filhas0],
      quantificador(Quantificador, Lema, _, _) },
    termo_da_comparacao(Lema, Conjuncao),
    sn_simples(Termo, _, comparacao),
    { append(Filhas0, [Conjuncao, Termo], Filhas),
      SN =.. [Rotulo, det(Quantificador)|Filhas] }.

termo_da_comparacao(Lema, conj(que)) -->
    { memberchk(Lema, [mais, menos]) },
    [que].
termo_da_comparacao(Lema, conj(do, que)) -->
    { memberchk(Lema, [mais, menos]) },
    [do, que].
termo_da_comparacao(tanto, conj(quanto)) -->
    [quanto].
