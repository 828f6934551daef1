% =====================================================================
% SINTAGMA VERBAL (SV) COM O AUXILIAR COMO NÚCLEO
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo finito
%       concorda em número e pessoa; o predicativo e o particípio da
%       passiva, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% O auxiliar é o núcleo do seu SV, e o verbo que ele rege traz consigo o
% seu próprio SV, complemento do auxiliar: cada verbo da cadeia abre um
% SV dentro do SV do verbo anterior, e o objeto, o predicativo e os
% adjuntos ficam no SV do verbo principal, o mais fundo. O advérbio
% antes do verbo e a negação ficam no SV de cima, o do verbo finito.
% Sem auxiliar, o SV é o da base.
%
%   sv(adv(não), v(Aux), sv(v(Principal), sn(...), sp(...)))
%
%   "eles tinham comido o bolo"
%       -> sv,[v,[tinham] sv,[v,[comido] sn,[det,[o] n,[bolo]]]]
%   "ela vai ser médica"
%       -> sv,[v,[vai] sv,[vl,[ser] sadj,[adj,[médica]]]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    proclitico(Pronome, Clitico, Pessoa),
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) },
    nucleo_e_complementos(Forma, Lema, Tempo, Genero, Numero, Filhas),
    { clitico_no_sv(Clitico, Lema, Filhas),
      append([Antes, Pronome, Filhas], Todas),
      SV =.. [sv|Todas] }.
sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) },
    depois_do_principal(copula('tornar-se', Tempo), Genero, Numero, Complementos, Adjuntos),
    { append([Antes, [vl(se, Forma)], Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição.
%
%   "eu gosto de ler livros"   -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela saiu sem ter comido"  -> sp,[p,[sem] sv,[v,[ter] sv,[v,[comido]]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    infinitivo(Forma, Lema),
    nucleo_e_complementos(Forma, Lema, inf, _, _, Filhas),
    { append(Negacao, Filhas, Todas),
      SV =.. [sv|Todas] }.

% ---------------------------------------------------------------------
% O verbo e o que ele rege. Um auxiliar rege um SV: o do verbo seguinte,
% no infinitivo, no gerúndio ou no particípio, conforme o auxiliar (com
% "ter que", a preposição fica entre os dois). Ser seguido de um
% particípio é a passiva: o particípio abre o seu SV, com o agente e os
% outros adjuntos. O verbo principal leva o objeto ou o predicativo e os
% adjuntos, como na base (depois_do_principal//5, com a voz passiva,
% está em passiva.pl).
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] sv,[v,[comer] sn,[det,[a] n,[maçã]]]]
%   "eu tenho que trabalhar"    -> sv,[v,[tenho] p,[que] sv,[v,[trabalhar]]]
%   "a carta foi escrita pela professora"
%       -> sv,[v,[foi] sv,[v,[escrita] sp,[p,[por] sn,[det,[a] n,[professora]]]]]
%   "o muro tinha sido pintado" -> sv,[v,[tinha] sv,[v,[sido] sv,[v,[pintado]]]]
% ---------------------------------------------------------------------

nucleo_e_complementos(Forma, Lema, _, Genero, Numero, [v(Forma), SV]) -->
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    nucleo_e_complementos(Forma2, Lema2, Tempo2, Genero, Numero, Filhas),
    { SV =.. [sv|Filhas] }.
nucleo_e_complementos(Forma, ter, _, Genero, Numero, [v(Forma), p(que), SV]) -->
    [que],
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    nucleo_e_complementos(Forma2, Lema2, inf, Genero, Numero, Filhas),
    { SV =.. [sv|Filhas] }.
nucleo_e_complementos(Forma, ser, _, Genero, Numero, [v(Forma), SV]) -->
    participio_passivo(Participio, _, Genero, Numero, Agente),
    depois_do_principal(passiva(Agente), Genero, Numero, [], Adjuntos),
    { SV =.. [sv, v(Participio)|Adjuntos] }.
nucleo_e_complementos(Forma, Lema, Tempo, Genero, Numero, [vl(Forma)|Depois]) -->
    { copula(Lema) },
    depois_do_principal(copula(Lema, Tempo), Genero, Numero, Complementos, Adjuntos),
    { append(Complementos, Adjuntos, Depois) }.
nucleo_e_complementos(Forma, Lema, _, Genero, Numero, [v(Forma)|Depois]) -->
    { \+ so_copula(Lema) },
    depois_do_principal(pleno(Lema), Genero, Numero, Complementos, Adjuntos),
    { append(Complementos, Adjuntos, Depois) }.

% O pronome antes do verbo finito, conferido com o verbo principal, o
% núcleo do SV mais fundo: clitico_no_sv(Clitico, Lema, Filhas).
clitico_no_sv(nenhum, _, _) :- !.
clitico_no_sv(Clitico, _, Filhas) :-
    last(Filhas, SV),
    SV =.. [sv, Nucleo|Depois], !,
    Nucleo =.. [Rotulo, Forma],
    once(palavra(Forma, Lema, v, _)),
    clitico_no_sv(Clitico, Lema, [Nucleo|Depois]),
    papel_do_nucleo(Rotulo, Lema, _).
clitico_no_sv(Clitico, Lema, [Nucleo|Depois]) :-
    functor(Nucleo, Rotulo, _),
    papel_do_nucleo(Rotulo, Lema, Papel),
    clitico_aceito(Clitico, Papel, Depois).

papel_do_nucleo(vl, Lema, copula(Lema, _)).
papel_do_nucleo(v, Lema, pleno(Lema)).
