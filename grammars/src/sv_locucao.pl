% =====================================================================
% SINTAGMA VERBAL (SV) COM LOCUÇÃO VERBAL
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo e o particípio da
%       passiva, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% Como na base, o SV é plano: advérbio antes do verbo, negação, o verbo,
% o objeto ou o predicativo e os adjuntos são filhos do SV. O que muda
% é o verbo: os auxiliares e o verbo principal formam um só verbo
% complexo, a locução verbal, um constituinte com o rótulo do verbo
% principal (v, ou vl se o principal é de ligação) e os verbos como
% filhas. Um verbo sozinho fica como na base. O pronome átono antes do
% verbo finito ou pegado ao último verbo é filho do SV, como na base; o
% que vem entre os verbos fica dentro da locução, no seu lugar.
%
%   sv(adv(não), v(v(Aux), v(Principal)), sn(...), sp(...))
%
%   "eu vou te ligar"
%       -> sv,[v,[v,[vou] pro,[te] v,[ligar]]]
%   "eu vou fazê-lo"
%       -> sv,[v,[v,[vou] v,[fazer]] pro,[o]]
%   "eles tinham comido o bolo"
%       -> sv,[v,[v,[tinham] v,[comido]] sn,[det,[o] n,[bolo]]]
%   "ela vai ser médica"
%       -> sv,[vl,[v,[vai] vl,[ser]] sn,[n,[médica]]]
% =====================================================================

sv_simples(SV, Concordancia, Presenca) -->
    antes_do_verbo(Presenca, Antes),
    { Concordancia = c(Genero, Numero, Pessoa) },
    proclitico(Pronome, Clitico0, Pessoa),
    locucao_verbal(Verbo, Enclitico, Papel, Concordancia, Presenca, Clitico0, Clitico),
    depois_do_principal(Papel, Genero, Numero, Complementos, Adjuntos),
    { clitico_aceito(Clitico, Papel, Complementos),
      principal_admite_sujeito(Papel, Complementos, Adjuntos, Numero, Presenca),
      append([Antes, Pronome, [Verbo], Enclitico, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição.
%
%   "eu gosto de ler livros"   -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela saiu sem ter comido"  -> sp,[p,[sem] sv,[v,[v,[ter] v,[comido]]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    proclitico(Pronome, Clitico0, Pessoa),
    { \+ ( Clitico0 = clitico(Acusativo, acusativo), memberchk(Acusativo, [o, a, os, as]) ) },
    infinitivo(Forma, Lema),
    resto_do_grupo(Forma, Lema, inf, c(Genero, Numero, Pessoa), Clitico0, Clitico,
                   Verbos, Enclitico, Papel),
    { locucao(Verbos, Verbo) },
    depois_do_principal(Papel, Genero, Numero, Complementos, Adjuntos),
    { clitico_aceito(Clitico, Papel, Complementos),
      append([Negacao, Pronome, [Verbo], Enclitico, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% A locução verbal: um verbo finito, que concorda com o sujeito, e os
% verbos que ele rege, até o principal. O último verbo decide o que vem
% depois: um verbo de ligação pede um predicativo, um verbo pleno aceita
% um objeto, uma passiva só adjuntos (depois_do_principal//5, com a voz
% passiva, está em passiva.pl).
%
%   "o menino vai comer a maçã" -> sv,[v,[v,[vai] v,[comer]] sn,[det,[a] n,[maçã]]]
%   "eu tenho que trabalhar"    -> sv,[v,[v,[tenho] p,[que] v,[trabalhar]]]
%   "a carta foi escrita pela professora"
%       -> sv,[v,[v,[foi] v,[escrita]] sp,[p,[por] sn,[det,[a] n,[professora]]]]
%   "o muro tinha sido pintado" -> sv,[v,[v,[tinha] v,[sido] v,[pintado]]]
% ---------------------------------------------------------------------

locucao_verbal(Verbo, Enclitico, Papel, c(Genero, Numero, Pessoa), Presenca, Clitico0, Clitico) -->
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca),
      sujeito_admitido(Lema, Numero, Presenca),
      \+ ( Clitico0 = clitico(se, _), Lema == tornar ) },
    resto_do_grupo(Forma, Lema, Tempo, c(Genero, Numero, Pessoa), Clitico0, Clitico,
                   Verbos, Enclitico, Papel),
    { \+ ( Verbos = [v(_), p(que)|_], Lema == haver, sujeito_expresso(Presenca) ),
      locucao(Verbos, Verbo) }.
locucao_verbal(vl(se, Forma), [], copula('tornar-se', Tempo), c(_, Numero, Pessoa), Presenca,
               nenhum, nenhum) -->
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) }.

% Um verbo só fica como está; dois ou mais formam a locução, com o
% rótulo do último. O pronome que vem entre os verbos fica dentro dela,
% no seu lugar.
locucao([Verbo], Verbo) :- !.
locucao(Verbos, Locucao) :-
    last(Verbos, Principal),
    functor(Principal, Rotulo, _),
    Locucao =.. [Rotulo|Verbos].

% resto_do_grupo(Forma, Lema, Tempo, Concordancia, Clitico0, Clitico,
%                Verbos, Enclitico, Papel): depois do verbo Forma, os verbos
% que ele rege, com o pronome átono entre eles (proclitico_depois_do_auxiliar//4)
% ou pegado ao último (encliticos//5), que fica depois da locução, como o
% complemento que é. Clitico0 é o pronome que já veio, Clitico o da oração.
resto_do_grupo(Forma, Lema, _, Concordancia, Clitico0, Clitico, [v(Forma)|Verbos],
               Enclitico, Papel) -->
    { Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Concordancia, Clitico1, Clitico, Verbos0,
                   Enclitico, Papel),
    { append(Antes, Verbos0, Verbos) }.
% "há que" e o infinitivo, sem sujeito: "há que esperar" ->
% sv,[v,[v,[há] p,[que] v,[esperar]]].
resto_do_grupo(Forma, haver, _, Concordancia, Clitico0, Clitico, [v(Forma), p(que)|Verbos],
               Enclitico, Papel) -->
    [que],
    { once(palavra(Forma, haver, v, t(_, sg, 3, _))),
      Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Concordancia, Clitico1, Clitico, Verbos0,
                   Enclitico, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, ter, _, Concordancia, Clitico0, Clitico, [v(Forma), p(que)|Verbos],
               Enclitico, Papel) -->
    [que],
    { Concordancia = c(_, _, Pessoa) },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Concordancia, Clitico1, Clitico, Verbos0,
                   Enclitico, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, ser, _, c(Genero, Numero, _), Clitico, Clitico,
               [v(Forma), v(Participio)], [], passiva(Agente, Participio)) -->
    participio_passivo(Participio, _, Genero, Numero, Agente).
resto_do_grupo(Forma, Lema, Tempo, c(_, _, Pessoa), Clitico0, Clitico, [vl(Forma)],
               Enclitico, copula(Lema, Tempo)) -->
    { copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Enclitico).
resto_do_grupo(Forma, Lema, Tempo, c(_, _, Pessoa), Clitico0, Clitico, [v(Forma)],
               Enclitico, pleno(Lema)) -->
    { \+ so_copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Enclitico).
