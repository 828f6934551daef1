% =====================================================================
% SINTAGMA VERBAL (SV) COM PRONOMES OBLÍQUOS ÁTONOS (PRÓCLISE)
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está em coordenacao.pl).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% Como na base, o SV é plano. O que muda: um pronome átono (me, te, se,
% nos, vos, o, a, os, as, lhe, lhes) pode vir antes do verbo, como
% complemento dele; na árvore é um SN com o pronome, filho do SV, no
% lugar em que aparece. No português do Brasil o pronome vem antes do
% verbo finito ou, numa locução, antes do verbo principal.
% (A ênclise, "viu-me", não chega à gramática como duas palavras: a
% consulta perde o hífen.)
%
%   sv(adv(não), sn(pro(Clitico)), v(V), ...)
%
%   "a menina me viu"          -> sv,[sn,[pro,[me]] v,[viu]]
%   "ela não me viu"           -> sv,[adv,[não] sn,[pro,[me]] v,[viu]]
%   "ela vai me ajudar"        -> sv,[v,[vai] sn,[pro,[me]] v,[ajudar]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca),
    depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      append([Antes, Verbos, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição; o pronome vem antes do
% infinitivo.
%
%   "eu gosto de ler livros"  -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela veio para me ver"    -> sp,[p,[para] sv,[sn,[pro,[me]] v,[ver]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    clitico_antes(Antes, Clitico0, _),
    verbo(Forma, Lema, t(_, _, _, inf)),
    resto_do_grupo(Forma, Lema, inf, Clitico0, Clitico, _, Verbos, Papel),
    depois_do_verbo(Papel, _, _, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      append([Negacao, Antes, Verbos, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% Os verbos, com o lugar do pronome átono. Clitico diz que pronome a
% oração tem (nenhum, ou clitico(Forma, Caso)); só um por oração.
%
%   "ela me deu um livro"  -> sv,[sn,[pro,[me]] v,[deu] sn,[det,[um] n,[livro]]]
%   "ele tinha me visto"   -> sv,[v,[tinha] sn,[pro,[me]] v,[visto]]
%   "ela se tornou famosa" -> sv,[vl,[se tornou] sadj,[adj,[famosa]]]
% ---------------------------------------------------------------------

grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca) -->
    clitico_antes(Antes, Clitico0, Pessoa),
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca),
      \+ ( Clitico0 = clitico(se, _), Lema == tornar ) },
    resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
grupo_verbal([vl(se, Forma)], copula('tornar-se', Tempo), nenhum, Numero, Pessoa, Presenca) -->
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) }.

% resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, Verbos, Papel):
% Clitico0 é o pronome que já veio, Clitico o da oração toda.
resto_do_grupo(Forma, Lema, _, Clitico0, Clitico, Pessoa, [v(Forma)|Verbos], Papel) -->
    clitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, ter, _, Clitico0, Clitico, Pessoa, [v(Forma), p(que)|Verbos], Papel) -->
    [que],
    clitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, Lema, Tempo, Clitico, Clitico, _, [vl(Forma)], copula(Lema, Tempo)) -->
    { copula(Lema),
      clitico_com_ligacao(Clitico, Lema) }.
resto_do_grupo(Forma, Lema, _, Clitico, Clitico, _, [v(Forma)], pleno(Lema)) -->
    { \+ so_copula(Lema) }.

% ---------------------------------------------------------------------
% O pronome átono. O caso diz o que ele completa:
%   acusativo (o, a, os, as): o objeto direto, que então não se repete
%       depois do verbo ("ela o viu", não "ela o viu o menino"), e só
%       com um verbo que pode ter objeto direto (a valência, mais
%       abaixo: não "o menino o dorme");
%   dativo (lhe, lhes): o objeto indireto ("ela lhe deu um presente");
%   os outros (me, te, se, nos, vos) servem aos dois.
% "se" é sempre reflexivo da terceira pessoa: "ele se levantou", não
% "eu se levantei". O pronome vem antes do primeiro verbo ou, se ainda
% não veio, antes do verbo regido por um auxiliar, nunca nos dois.
% ---------------------------------------------------------------------

clitico_antes([], nenhum, _) -->
    [].
clitico_antes([sn(pro(Forma))], clitico(Forma, Caso), Pessoa) -->
    [Forma],
    { pronome_atono(Forma, Caso, Pessoa) }.

clitico_depois_do_auxiliar([], Clitico, Clitico, _) -->
    [].
clitico_depois_do_auxiliar([sn(pro(Forma))], nenhum, clitico(Forma, Caso), Pessoa) -->
    [Forma],
    { pronome_atono(Forma, Caso, Pessoa) }.

% pronome_atono(Forma, Caso, PessoaDoVerbo)
pronome_atono(Forma, Caso, Pessoa) :-
    palavra(Forma, _, pro, t(_, _, _, Caso0)),
    Caso0 == atono,
    caso_do_atono(Forma, Caso),
    (   Forma == se
    ->  Pessoa = 3
    ;   true
    ).

caso_do_atono(Forma, acusativo) :-
    memberchk(Forma, [o, a, os, as]), !.
caso_do_atono(Forma, dativo) :-
    memberchk(Forma, [lhe, lhes]), !.
caso_do_atono(_, _).

% Com um verbo de ligação, só o dativo de "parecer": "isso me parece
% bom".
clitico_com_ligacao(nenhum, _).
clitico_com_ligacao(clitico(Forma, Caso), parecer) :-
    Forma \== se,
    Caso = dativo.

% ---------------------------------------------------------------------
% Depois do verbo, o que depois_do_verbo//5 lê com os ganchos da base
% (sv.pl); mas um pronome acusativo antes do verbo já é o objeto direto:
% nenhum SN depois dele, e só com um verbo que pode ter objeto direto
% (a valência). O dativo e os outros deixam o objeto como na base.
%
%   "eu o vi ontem"        -> sv,[sn,[pro,[o]] v,[vi] sadv,[adv,[ontem]]]
%   "ela lhe deu um presente"
%       -> sv,[sn,[pro,[lhe]] v,[deu] sn,[det,[um] n,[presente]]]
% ---------------------------------------------------------------------

clitico_e_complementos(clitico(_, Caso), pleno(Lema), Complementos) :-
    Caso == acusativo, !,
    transitivo(Lema),
    \+ ( member(SN, Complementos), functor(SN, sn, _) ).
clitico_e_complementos(_, _, _).
