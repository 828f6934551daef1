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
% Sem auxiliar, o SV é o da base. O pronome átono fica no SV do verbo
% que ele precede: antes do verbo finito, no SV de cima; entre os
% verbos, no SV do verbo que o auxiliar rege; pegado ao último verbo,
% no SV dele, logo depois do verbo.
%
%   sv(adv(não), v(Aux), sv(v(Principal), sn(...), sp(...)))
%
%   "eu vou te ligar"
%       -> sv,[v,[vou] sv,[pro,[te] v,[ligar]]]
%   "eu vou fazê-lo"
%       -> sv,[v,[vou] sv,[v,[fazer] pro,[o]]]
%   "eles tinham comido o bolo"
%       -> sv,[v,[tinham] sv,[v,[comido] sn,[det,[o] n,[bolo]]]]
%   "ela vai ser médica"
%       -> sv,[v,[vai] sv,[vl,[ser] sadj,[adj,[médica]]]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    proclitico(Pronome, Clitico, Pessoa),
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca),
      sujeito_admitido(Lema, Numero, Presenca),
      \+ ( Clitico = clitico(se, _), Lema == tornar ) },
    nucleo_e_complementos(Forma, Lema, Tempo, c(Genero, Numero, Pessoa), Clitico, Filhas),
    { \+ ( Filhas = [v(_), p(que)|_], Lema == haver, sujeito_expresso(Presenca) ),
      \+ ( principal_da_locucao(Filhas, Principal, Depois),
           palavra(Principal, LemaPrincipal, v, _),
           \+ principal_admite_sujeito(pleno(LemaPrincipal), Depois, [], Numero, Presenca) ),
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
    proclitico(Pronome, Clitico, Pessoa),
    { \+ ( Clitico = clitico(Acusativo, acusativo), memberchk(Acusativo, [o, a, os, as]) ) },
    infinitivo(Forma, Lema),
    nucleo_e_complementos(Forma, Lema, inf, c(_, _, Pessoa), Clitico, Filhas),
    { append([Negacao, Pronome, Filhas], Todas),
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

nucleo_e_complementos(Forma, Lema, _, Concordancia, Clitico0, [v(Forma), SV]) -->
    { Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Pronome, Clitico0, Clitico, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    nucleo_e_complementos(Forma2, Lema2, Tempo2, Concordancia, Clitico, Filhas),
    { append(Pronome, Filhas, Todas),
      SV =.. [sv|Todas] }.
% "há que" e o infinitivo, sem sujeito: "há que esperar" ->
% sv,[v,[há] p,[que] sv,[v,[esperar]]].
nucleo_e_complementos(Forma, haver, _, Concordancia, Clitico0, [v(Forma), p(que), SV]) -->
    [que],
    { once(palavra(Forma, haver, v, t(_, sg, 3, _))),
      Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Pronome, Clitico0, Clitico, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    nucleo_e_complementos(Forma2, Lema2, inf, Concordancia, Clitico, Filhas),
    { append(Pronome, Filhas, Todas),
      SV =.. [sv|Todas] }.
nucleo_e_complementos(Forma, ter, _, Concordancia, Clitico0, [v(Forma), p(que), SV]) -->
    [que],
    { Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Pronome, Clitico0, Clitico, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    nucleo_e_complementos(Forma2, Lema2, inf, Concordancia, Clitico, Filhas),
    { append(Pronome, Filhas, Todas),
      SV =.. [sv|Todas] }.
nucleo_e_complementos(Forma, ser, _, c(Genero, Numero, _), Clitico, [v(Forma), SV]) -->
    participio_passivo(Participio, Lema, Genero, Numero, Agente),
    depois_do_principal(passiva(Agente, Participio), Genero, Numero,
                        Predicativo, Adjuntos),
    { clitico_aceito(Clitico, pleno(Lema), Adjuntos),
      append(Predicativo, Adjuntos, Depois),
      SV =.. [sv, v(Participio)|Depois] }.
nucleo_e_complementos(Forma, Lema, Tempo, c(Genero, Numero, Pessoa), Clitico0,
                      [vl(Forma)|Depois]) -->
    { copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Enclitico),
    depois_do_principal(copula(Lema, Tempo), Genero, Numero, Complementos, Adjuntos),
    { clitico_aceito(Clitico, copula(Lema, Tempo), Complementos),
      append([Enclitico, Complementos, Adjuntos], Depois) }.
nucleo_e_complementos(Forma, Lema, Tempo, c(Genero, Numero, Pessoa), Clitico0,
                      [v(Forma)|Depois]) -->
    { \+ so_copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Enclitico),
    depois_do_principal(pleno(Lema), Genero, Numero, Complementos, Adjuntos),
    { clitico_aceito(Clitico, pleno(Lema), Complementos),
      append([Enclitico, Complementos, Adjuntos], Depois) }.

% O verbo principal, no fundo dos SVs que os auxiliares regem, e o que
% vem depois dele: "vai chover muito" -> chover, [sadv(...)].
principal_da_locucao(Filhas, Principal, Depois) :-
    append(_, [v(Forma)|Depois0], Filhas),
    atom(Forma), !,
    (   ( Depois0 = [SV] ; Depois0 = [p(que), SV] ),
        compound(SV),
        SV =.. [sv|Filhas1],
        palavra(Forma, Lema, v, _),
        auxiliar(Lema, _)
    ->  principal_da_locucao(Filhas1, Principal, Depois)
    ;   Principal = Forma,
        Depois = Depois0
    ).
