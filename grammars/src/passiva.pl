% =====================================================================
% VOZ PASSIVA (comum às variantes do SV com auxiliares: a locução
% verbal e o auxiliar como núcleo)
%
% O verbo ser seguido do particípio de um verbo pleno forma a voz
% passiva analítica. O particípio concorda com o sujeito em gênero e
% número ("a carta foi escrita", "os bolos foram vendidos"); o agente,
% quando aparece, é um SP com "por" ("pela professora").
%
% Um particípio que também é adjetivo de pleno direito, com lema próprio
% ("fechada", de fechado; "cansado"; "casada"), só é lido como passiva
% com o agente expresso; sem ele, ser + adjetivo é o verbo de ligação
% com o seu predicativo:
%
%   "a porta foi fechada pelo vento"  a passiva
%   "a porta foi fechada"             vl,[foi] sadj,[adj,[fechada]]
%   "a carta foi escrita"             a passiva ("escrita" não tem outro
%                                     lema de adjetivo)
%
% participio_passivo(Forma, Lema, Genero, Numero, Agente)//
%   Agente = livre | obrigatorio: se o agente pode faltar.
% passiva_cobre_o_predicativo(Predicativo, Adjuntos): a leitura de ser +
%   adjetivo que a passiva já cobre, e que por isso não se repete.
% depois_do_principal(Papel, Genero, Numero, Complementos, Adjuntos)//:
%   o que vem depois do verbo principal, com o papel passiva(Agente,
%   Participio),
%   além dos de depois_do_verbo//5 (sv_comum.pl).
% =====================================================================

participio_passivo(Forma, Lema, Genero, Numero, Agente) -->
    [Forma],
    { distinct(Lema, ( palavra(Forma, Lema, v, t(Genero, Numero, _, pp)),
                       \+ copula(Lema) )),
      (   adjetivo_de_lema_proprio(Forma, Lema)
      ->  Agente = obrigatorio
      ;   Agente = livre
      ) }.

adjetivo_de_lema_proprio(Forma, LemaDoVerbo) :-
    palavra(Forma, Lema, adj, _),
    Lema \== LemaDoVerbo, !.

% agente_permitido(Agente, Adjuntos): sem agente expresso, só os
% particípios que não são também adjetivos.
agente_permitido(livre, _).
agente_permitido(obrigatorio, [sp(p(por), _)|_]).

passiva_cobre_o_predicativo(sadj(adj(Forma)), Adjuntos) :-
    palavra(Forma, Lema, v, t(_, _, _, pp)),
    \+ copula(Lema),
    (   \+ adjetivo_de_lema_proprio(Forma, Lema)
    ->  true
    ;   Adjuntos = [sp(p(por), _)|_]
    ).

% ---------------------------------------------------------------------
% Depois do verbo principal: o que depois_do_verbo//5 lê, com os
% ganchos da base (sv.pl); depois do particípio da passiva vêm só
% adjuntos, entre eles o agente; ser com um particípio que a passiva já
% lê não se repete como verbo de ligação com predicativo.
%
%   "o menino comeu a maçã"  -> sv,[v,[comeu] sn,[det,[a] n,[maçã]]]
%   "a carta foi escrita pela professora"
%       -> ... v,[escrita] sp,[p,[por] sn,[det,[a] n,[professora]]]
% ---------------------------------------------------------------------

depois_do_principal(passiva(Agente, _), _, _, [], Adjuntos) -->
    adjuntos(verbo, Adjuntos),
    { agente_permitido(Agente, Adjuntos) }.
% O particípio dos verbos com predicativo do objeto leva esse
% predicativo, que concorda com o sujeito: "ela foi eleita presidente",
% "a empresa foi declarada falida" -> v,[v,[foi] v,[declarada]]
% sadj,[adj,[falida]].
depois_do_principal(passiva(Agente, Participio), Genero, Numero, [Predicativo], Adjuntos) -->
    { once(participio_com_predicativo(Participio, Genero, Numero, Tipos)) },
    predicativo_do_participio(Tipos, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos),
    { agente_permitido(Agente, Adjuntos) }.
depois_do_principal(Papel, Genero, Numero, Complementos, Adjuntos) -->
    { Papel \= passiva(_, _) },
    depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
    { \+ ( Papel = copula(ser, _), Complementos = [Predicativo|_],
            passiva_cobre_o_predicativo(Predicativo, Adjuntos) ) }.
